// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's home page, which the logo opens; set when the program is built.
#pragma once

inline constexpr const char* kHomePage = PINWERK_HOME_PAGE;
inline constexpr const char* kHomePageHint = PINWERK_HOME_PAGE_HINT;
