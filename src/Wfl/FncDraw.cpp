// The drawing functions, PLAYSOUND and the order records: each call fills the next record of
// the run's drawing list from its arguments and gives its first argument as a series.
#include <algorithm>
#include <iterator>

#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FormulaDlls.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"
#include "platform/base/File.h"
#include "platform/sys/PlaySound.h"

namespace {

// How a drawing function records argument k: a series S1..S4 (index 0..3), a number 1..3, the
// text, a text or else a series (EXPLAIN), an icon number or text (DRAWICON), an explain icon.
enum class Role { None, Series, Number, Text, TextOrSeries, Icon, ExplainIcon };

struct tagDRAW_ARG {
    Role role;
    int index;
};

// One function's layout, args in call order. nArgs is the number of slots the call must find on
// the stack and, except for VERTLINE, the number it pops.
struct tagDRAW_CALL {
    int nId;
    int nArgs;
    tagDRAW_ARG args[5];
};

constexpr tagDRAW_ARG S(int i) { return {Role::Series, i}; }
constexpr tagDRAW_ARG N(int i) { return {Role::Number, i}; }
constexpr tagDRAW_ARG kText{Role::Text, 0};

// The order rows have empty args because RecordDrawArgs fills order records in a branch of its
// own; their nArgs still serves to find the first argument and to pop.
constexpr tagDRAW_CALL kDrawCalls[] = {
    {331, 3, {S(0), S(1), {Role::Icon, 1}}},                          // DRAWICON
    {332, 5, {S(0), S(1), S(2), S(3), N(1)}},                         // DRAWLINE
    {333, 2, {S(0), S(1)}},                                           // POLYLINE
    {334, 5, {S(0), S(1), S(2), S(3), N(1)}},                         // STICKLINE
    {335, 3, {S(0), S(1), kText}},                                    // DRAWTEXT
    {336, 5, {S(0), N(1), N(2), N(3), kText}},                        // DRAWTEXTEX
    {340, 3, {S(0), N(1), kText}},                                    // PLAYSOUND
    {53120, 4, {S(0), S(1), S(2), N(1)}},                             // DRAWYITEXT
    {53121, 4, {S(0), S(1), S(2), N(1)}},                             // DRAWNUMBER
    {53122, 1, {S(0)}},                                               // VERTLINE
    {53123, 2, {S(0), S(1)}},                                         // PARTLINE
    {53124, 3, {S(0), S(1), S(2)}},                                   // FILLRGN
    {53125, 2, {S(0), {Role::TextOrSeries, 1}}},                      // EXPLAIN
    {53126, 5, {S(0), {Role::TextOrSeries, 1}, S(1), N(1), N(2)}},    // EXPLAINEX
    {53127, 2, {S(0), {Role::ExplainIcon, 1}}},                       // EXPLAINICON
    {53128, 5, {S(0), S(1), S(2), S(3), N(1)}},                       // KLINE
    {53129, 4, {S(0), N(1), N(2), N(3)}},                             // DRAWGBK
    {53130, 2, {S(0), {Role::TextOrSeries, 1}}},                      // DRAWBKBMP
    {53131, 5, {S(0), S(1), S(2), S(3), N(1)}},                       // DRAWSL
    {53134, 5, {S(0), S(1), S(2), S(3), N(1)}},                       // STICKLINEUD
    {53135, 5, {S(0), S(1), S(2), S(3), N(1)}},                       // STICKLINEPY
    {53136, 4, {S(0), S(1), S(2), N(1)}},                             // PLANELINEEX
    {57633, 4, {}}, {57634, 4, {}}, {57635, 4, {}}, {57636, 4, {}},   // TBUYK .. TBUYP
};

constexpr int kVertLine = 53122;
constexpr int kPlaySound = 340;
constexpr float kSoundThreshold = 0.0001f;

const tagDRAW_CALL* FindDrawCall(int id)
{
    const auto it = std::find_if(std::begin(kDrawCalls), std::end(kDrawCalls), [id](const tagDRAW_CALL& c) { return c.nId == id; });
    return it != std::end(kDrawCalls) ? &*it : nullptr;
}

// Maps three id ranges onto kinds that do not collide: 340 gives 10, 53120 gives 11, 53136 gives
// 27 and 57633 gives 31.
int KindOf(int id)
{
    if (id >= 331 && id <= 340)
        return id - 330;
    if (id >= 57633)
        return id - 57602;
    return id - 53109;
}

bool IsOrder(int id) { return id >= 57633 && id <= 57636; }

bool IsNumberSlot(const tagSTACK_SLOT& slot) { return slot.nKind == VT_NUMBER || slot.nKind == VT_PERCENT; }

// A number becomes a series of the bar count, a series is copied; anything else leaves target.
void SeriesFrom(const tagSTACK_SLOT& slot, CDataArray& target, int barCount)
{
    if (IsNumberSlot(slot)) {
        target.SetSize(barCount, 0);
        target.Fill(slot.fValue, 0);
    } else if (slot.nKind == VT_SERIES && slot.pSeries != nullptr) {
        target.Copy(slot.pSeries.get());
    }
}

float& NumberField(CFncDrawItem& item, int index)
{
    return index == 1 ? item.m_fNumber1 : index == 2 ? item.m_fNumber2 : item.m_fNumber3;
}

// Argument 2 of every drawing function: a text goes to the text and a series into S2 whatever
// its role.
bool RecordSecond(CFncDrawItem& item, const tagSTACK_SLOT& slot, int barCount)
{
    // True makes RecordDrawArgs skip the argument's role. A series as argument 2 of DRAWTEXTEX,
    // whose role there is number 1, thus lands in series 2 and number 1 is not written; a number
    // returns false and follows its role.
    if (slot.nKind == VT_TEXT) {
        item.m_strText = slot.strText;
        return true;
    }
    if (slot.nKind == VT_SERIES) {
        SeriesFrom(slot, item.Series(1), barCount);
        return true;
    }
    return false;
}

// Stores one argument by its role. A kind the role does not take, such as a text for a Series
// role, is dropped without an error and the field keeps what it held.
void RecordArg(CFncDrawItem& item, const tagDRAW_ARG& arg, const tagSTACK_SLOT& slot, int barCount)
{
    switch (arg.role) {
    case Role::Series:
    case Role::TextOrSeries:
        if (slot.nKind != VT_TEXT)
            SeriesFrom(slot, item.Series(arg.index), barCount);
        else if (arg.role == Role::TextOrSeries)
            item.m_strText = slot.strText;
        break;
    case Role::Number:
        if (slot.nKind != VT_TEXT)
            NumberField(item, arg.index) = SlotNumber(slot, barCount);
        break;
    case Role::Text:
        if (slot.nKind == VT_TEXT)
            item.m_strText = slot.strText;
        break;
    case Role::Icon:
        if (slot.nKind == VT_TEXT) {
            item.m_strText = slot.strText;
            // Tells an icon given as text from one given by number.
            item.m_fNumber1 = -1.0f;
        } else {
            item.m_fNumber1 = SlotNumber(slot, barCount);
        }
        break;
    case Role::ExplainIcon:
        if (slot.nKind == VT_TEXT) {
            item.m_strText = slot.strText;
            // 0 lies outside the 1..4 a numeric icon is clamped to, so it marks an icon given as
            // text.
            item.m_fNumber1 = 0.0f;
        } else if (slot.nKind == VT_SERIES) {
            SeriesFrom(slot, item.Series(1), barCount);
        } else {
            item.m_fNumber1 = std::clamp(SlotNumber(slot, barCount), 1.0f, 4.0f);
        }
        break;
    case Role::None:
        break;
    }
}

// A plain file name, never a path: sounds come from the formula-DLL folder only.
bool IsPlainSoundName(const std::string& name)
{
    // The colon rules out drive prefixes, and ".." refuses a name even in its middle, as in
    // "a..b".
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

std::string SoundFileOf(std::string name)
{
    if (name.find('.') == std::string::npos)
        name += ".wav";
    return FmlDllFolderFile(name);
}

}  // namespace

// Takes a record, checks the call, builds the result in the work series, records the arguments and
// then puts the result in their place on the stack. Slots are read by reference, so nothing may be
// popped before the last read.
void CFncRunner::CallDrawFunc()
{
    const int id = m_nCurFuncId;
    const tagDRAW_CALL* call = FindDrawCall(id);
    // Taken before the check, so a call that ends in RUN_ERR_BAD_CODE still counts as a used
    // record.
    CFncDrawItem& item = m_DrawList.NextItem();
    item.m_nKind = KindOf(id);
    if (call == nullptr || GetUsedSlots() < call->nArgs) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const tagSTACK_SLOT& first = SlotFromTop(call->nArgs - 1);
    // VERTLINE leaves its one argument on the stack as the result, so there is no pop or push; it
    // is recorded whatever m_nSavedBatchMode holds.
    if (id == kVertLine) {
        SeriesFrom(first, item.Series(0), m_nBarCount);
        item.m_nFirstValid = item.Series(0).GetFirstValid();
        return;
    }
    CDataArray& result = *m_pWork;
    result.SetSize(m_nBarCount, -1);
    // SeriesFrom leaves its target alone for a text, say; the result must then be a series without
    // values, not the remains of an earlier call.
    result.SetFirstValid(-1);
    if (IsOrder(id)) {
        // Orders are recorded in every batch mode and return the recorded condition, not the
        // argument, because a number condition is reshaped there.
        RecordDrawArgs(item, id);
        result.Copy(&item.Series(0));
    } else {
        SeriesFrom(first, result, m_nBarCount);
        // Alert and tool runners keep the record counted but empty.
        if (m_nSavedBatchMode == 0) {
            RecordDrawArgs(item, id);
            // The sound name is read from the record, so RecordDrawArgs has to run first.
            if (id == kPlaySound)
                PlayFormulaSound(item, first);
        }
    }
    item.m_nFirstValid = item.Series(0).GetFirstValid();
    Pop(call->nArgs);
    PushSeries(&result);
}

// Needs an id from the table and at least nArgs slots on the stack; CallDrawFunc has checked both.
void CFncRunner::RecordDrawArgs(CFncDrawItem& item, int id)
{
    const tagDRAW_CALL& call = *FindDrawCall(id);
    const auto arg = [&](int k) -> const tagSTACK_SLOT& { return SlotFromTop(call.nArgs - 1 - k); };
    if (IsOrder(id)) {
        m_nOrderMark = 1;
        const tagSTACK_SLOT& cond = arg(0);
        // A number condition holds for the last bar only: with 5 bars and a condition of 1 the
        // series is 0, 0, 0, 0, 1, where SeriesFrom would give 1 on each bar.
        if (IsNumberSlot(cond)) {
            item.Series(0).SetSize(m_nBarCount, 0);
            item.Series(0).Fill(0.0f, 0);
            if (m_nBarCount > 0)
                item.Series(0)[m_nBarCount - 1] = cond.fValue;
        } else {
            SeriesFrom(cond, item.Series(0), m_nBarCount);
        }
        // Number 1 tells whether argument 2 was a percent. A percent slot of value 50 gives 1
        // here, and 50 in number 2 and throughout series 2.
        item.m_fNumber1 = arg(1).nKind == VT_PERCENT ? 1.0f : 0.0f;
        item.m_fNumber2 = SlotNumber(arg(1), m_nBarCount);
        SeriesFrom(arg(1), item.Series(1), m_nBarCount);
        SeriesFrom(arg(2), item.Series(2), m_nBarCount);
        return;
    }
    for (int k = 0; k < call.nArgs; ++k) {
        // EXPLAINICON is kept out because RecordSecond would store its text without setting number
        // 1 to 0.
        if (k == 1 && call.args[1].role != Role::ExplainIcon && RecordSecond(item, arg(k), m_nBarCount))
            continue;
        RecordArg(item, call.args[k], arg(k), m_nBarCount);
    }
}

void CFncRunner::PlayFormulaSound(const CFncDrawItem& item, const tagSTACK_SLOT& cond)
{
    // A number is compared directly, a series by its last bar. The first-valid test turns away a
    // series without values, for which SlotNumber answers kNoValue instead of a bar's value.
    const bool holds = IsNumberSlot(cond) ? cond.fValue > kSoundThreshold
                                          : SlotNumber(cond, m_nBarCount) > kSoundThreshold
                                                && cond.pSeries != nullptr && cond.pSeries->GetFirstValid() >= 0;
    if (!holds || !IsPlainSoundName(item.m_strText))
        return;
    const std::string file = SoundFileOf(item.m_strText);
    if (!CFile::Exists(file))
        return;
    // The sound still playing is stopped only once the new file is known to exist. SND_ASYNC then
    // returns at once, so the formula run does not wait for the sound to end.
    PlaySound(nullptr, nullptr, SND_FILENAME | SND_PURGE);
    PlaySound(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
}
