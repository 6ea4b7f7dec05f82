#pragma once

#include <memory>

#include "engine/glyph_pages.h"

namespace radidode {

/// The fonts installed on this machine, as fontconfig knows them. In a browser, none: there the
/// page draws letters with the browser's own fonts.
std::unique_ptr<LetterSource> system_fonts();

}  // namespace radidode
