// tagINDI_TMPL_BINDINGS: which indicator template a chart view takes by itself: the automatic
// binding switch, the binding priority and the templates bound to securities, security types and
// period kinds, by name. It is the option store's section "IndiTmpl" (lists split at ";").
#pragma once

#include <string>
#include <vector>

constexpr int kTemplateTypeBindings = 22;    // security types 0..21
constexpr int kTemplatePeriodBindings = 15;  // period kinds 0..14

struct tagINDI_TMPL_BINDINGS {
    int bAutoBind = 0;              // "AutoBind"
    int nBindPriority = 0;          // "BindPriority": 0 security > type > period, 1 period first
    std::vector<std::string> arrTypeTemplates;    // "BoundChartIndisB": one per security type
    std::vector<std::string> arrPeriodTemplates;  // "BoundChartIndis": one per period kind 0 to 14
    std::vector<std::string> arrStkLabels;        // "BoundStks"
    std::vector<std::string> arrStkTemplates;     // "BoundStkIndis": one per label
};
