// CParamLayout: where the parameter value panel draws its guide text and places the editors of
// the parameters: the text's "Param#n" markers become an edit box with its spin button in the
// running text, the parameters the text does not name are listed one per line with their range,
// and long text wraps at the panel's width, never inside a character. Lines before the first
// visible one take no room. Pure: the panel measures text through the given width function.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Point.h"

constexpr int kPanelParams = 16;

// What is laid out: a formula's parameters and guide text, or the one threshold of a pattern.
struct tagPARAM_SOURCE {
    bool bHasSource = false;  // a formula or a pattern is shown
    int nCount = 0;
    std::string strText;      // the guide text; lines end with "\r\n"
    std::array<std::string, kPanelParams> aNames{};
    std::array<float, kPanelParams> aMin{};
    std::array<float, kPanelParams> aMax{};
};

struct tagPARAM_METRICS {
    int nEditWidth = 40;
    int nEditHeight = 18;
    int nSpinWidth = 14;
    int nLineHeight = 20;
    int nCharWidth = 12;    // of one double-width character
    int nClientWidth = 300;
};

struct tagPARAM_TEXT {
    int x;
    int y;
    std::string strText;
};

struct tagPARAM_PLACE {
    int nParam;  // 0-based
    int x;       // of the edit box; its spin button follows
    int y;
    bool bVisible;
};

struct tagPARAM_LAYOUT {
    std::vector<tagPARAM_TEXT> texts;     // visible lines only
    std::vector<tagPARAM_PLACE> places;   // in the order placed
    int nTotalLines = 0;
    int nPlaced = 0;                      // the highest number placed from the text, then the listed ones
    CPoint ptButton{2, 2};                // where "設為預設參數" goes
};

class CParamLayout {
public:
    using TextWidth = std::function<int(const std::string&)>;

    static constexpr const char* kMarker = "Param#";
    static constexpr const char* kNoParams = "本指標無參數需要設定.";
    static constexpr const char* kNoGuide = "請設定本指標計算參數:";

    CParamLayout(const tagPARAM_METRICS& metrics, TextWidth width);

    tagPARAM_LAYOUT LayOut(const tagPARAM_SOURCE& source, int firstVisible) const;

    // Display units of a text: 2 for a character above U+00FF, else 1 (its width in half characters).
    static int Units(const std::string& utf8);
    // The byte length of the head of the text that fills at most units; a wide character that
    // would be cut goes to the next line, unless nothing else would fit.
    static size_t FitBytes(const std::string& utf8, int units);

private:
    struct tagCURSOR;
    void DrawWrapped(tagCURSOR& at, std::string text) const;
    void ListParams(tagCURSOR& at, const tagPARAM_SOURCE& source, int count) const;

    tagPARAM_METRICS m_metrics;
    TextWidth m_width;
};
