// The program's menu bar as the tests of both resource readers expect it: one line an item,
// indented by nesting, with the command id before the text; "---" for a separator.
#pragma once

#include <string>
#include <vector>

namespace kelvar {

inline const std::vector<std::string> expectedMenuLines{
    "&Game",
    "  100 &New ...\tCtrl+N",
    "  101 &Open ...\tCtrl+O",
    "  102 &Save\tCtrl+S",
    "  103 &Save &As ...",
    "  ---",
    "  105 New From &Template ...",
    "  106 Save Te&mplate ...",
    "  ---",
    "  107 &Fill Again",
    "  ---",
    "  104 E&xit",
    "&Cell",
    "  2001 &Lock",
    "  &Show Answer",
    "    2012 &Cell",
    "    2013 &Horizontal",
    "    2014 &Vertical",
    "  ---",
    "  2011 &Clear",
    "  2002 &1",
    "  2003 &2",
    "  2004 &3",
    "  2005 &4",
    "  2006 &5",
    "  2007 &6",
    "  2008 &7",
    "  2009 &8",
    "  2010 &9",
    "&Settings",
    "  5001 &Track Mouse\tF5",
    "  5002 &Auto-Lock Cell\tF6",
    "&Help",
    "  201 &Mouse and Keyboard ...",
    "  200 &About",
};

} // namespace kelvar
