// What a confirmed option sheet changed, for the windows that must follow: whether the views'
// data, the colours or the fonts changed, and every option slot that was written.
#pragma once

#include <algorithm>
#include <vector>

#include "settings/OptionSlots.h"

struct tagOPTION_CHANGES {
    bool bData = false;    // a value the loaded bars depend on: views and add-ons reload
    bool bColors = false;  // the screen scheme's colours or the default line width: repaint
    bool bFonts = false;   // the display fonts were made again
    std::vector<EOption> options;

    bool Has(EOption id) const { return std::find(options.begin(), options.end(), id) != options.end(); }
    void Add(EOption id)
    {
        if (!Has(id)) options.push_back(id);
    }
    void Add(const tagOPTION_CHANGES& more)
    {
        bData |= more.bData;
        bColors |= more.bColors;
        bFonts |= more.bFonts;
        for (EOption id : more.options)
            Add(id);
    }
};
