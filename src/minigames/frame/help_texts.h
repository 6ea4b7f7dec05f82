#pragma once

#include <span>
#include <string_view>

#include "core/scene.h"
#include "core/ui/tutorial.h"

namespace radidode {

/// Only the arcade games have one.
std::string_view game_name(Scene scene);

Pages help_pages(Scene scene);

/// What the chooser says the first time it is opened.
Pages chooser_pages();

/// One-line tips about the garden.
std::span<const std::string_view> tutorial_text();

}  // namespace radidode
