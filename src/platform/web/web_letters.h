#pragma once

#include <memory>

#include "engine/glyph_pages.h"

namespace radidode::web {

/// The fonts of the browser, which it uses for the page's own text.
std::unique_ptr<LetterSource> browser_letters();

}  // namespace radidode::web
