// The three texts that explain a back-test: the summary ("程式化交易測評摘要") and the full report
// ("程式化交易測評報告") of one evaluation, and the settings report ("系統交易設定報告") of the
// model. Each comes with the ranges of its values (UTF-16 positions) that the report edit
// control colours; the stat tables give the control the names and explanations of its tips.
// Stateless; any thread that owns the model.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/RichEditDefs.h"
#include "widgets/RptEditCtrl.h"

class CTradeTestEvl;
class CTradeTestModel;

// An empty text and no ranges for a null evaluation.
void FormatSummaryText(const CTradeTestModel& model, std::string& text, const CTradeTestEvl* evl,
                       std::vector<CHARRANGE>& ranges);
void FormatReportText(const CTradeTestModel& model, std::string& text, const CTradeTestEvl* evl,
                      std::vector<CHARRANGE>& ranges);
void FormatSettingsReport(const CTradeTestModel& model, std::string& text, std::vector<CHARRANGE>& ranges);

// The rows of the summary (names only) and of the report (with their explanations).
std::span<const tagREPORT_STAT> GetSummaryStats();
std::span<const tagREPORT_STAT> GetReportStats();

// The names of the entry and exit price rules (0-9), of the stop price basis and of the stop
// fill timing, in their stored order; the settings report and the wizard's lists share them.
std::span<const char* const> GetPriceRuleNames();
std::span<const char* const> GetStopBasisNames();
std::span<const char* const> GetFillTimingNames();
