// CCustomIndexModel: what the custom index editor edits, without a window: a working copy of a
// user index (members, weights, followed block, settings), the code rules and the write-back on
// OK. Nothing reaches the edited index before Apply; a new index is owned here until Apply hands
// it to the store. The edited index must outlive the model. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "datamanager/CustomIndex.h"
#include "settings/FieldFault.h"

class CStkBlock;
class CStkData;

class CCustomIndexModel {
public:
    // Fields a refusal names, for the dialog's focus.
    enum EField { kNoField, kMembers, kCode };
    enum EColumn { kNameColumn, kWeightColumn, kShareColumn };

    // An existing index: the copy takes it (a followed block's members afresh).
    void SetIndex(CCustomIndex& index);
    // A new index, kept until Apply registers it (deleted with the model otherwise).
    void SetNewIndex(std::unique_ptr<CCustomIndex> index);
    bool IsNew() const { return m_pNew != nullptr; }
    CCustomIndex& GetDraft() { return m_draft; }
    const CCustomIndex& GetDraft() const { return m_draft; }

    // Which controls apply: the member buttons while no block is followed, the custom weight
    // for kind 3 only, the ex-rights and suspension flags for kinds 4 to 8.
    bool CanEditMembers() const { return !m_draft.m_bFollowBlock; }
    bool CanChangeWeight() const { return CanEditMembers() && m_draft.m_nWeightKind == kWeightCustom; }
    bool HasMemberFlags() const { return m_draft.m_nWeightKind > kWeightCustom; }
    static const char* WeightKindText(int kind);
    // "權重(...)" of the chosen kind.
    std::string WeightHeader() const;

    // Kinds 0 to 3 adjust for ex-rights and count suspended members; the weights follow the kind.
    void ChooseWeightKind(int kind);
    // Either way the members go; following takes them from the chosen block.
    void FollowBlock(bool follow);
    // The block's securities in code order (custom indices left out), weights normalised.
    void ChooseBlock(CStkBlock* block);
    // Each security not yet a member is added; the number added.
    int AddStks(const StkArray& stks);
    bool RemoveMember(int row);
    // The member's custom weight and its weight, shares normalised.
    bool SetCustomWeight(int row, float weight);

    int GetMemberCount() const { return m_draft.GetSize(); }
    std::string MemberText(int row, int column) const;
    // Every block of every class of the store, in the store's order.
    static std::vector<CStkBlock*> ListBlocks(const CStkData& store);

    // The number that the code's characters from the third on form (0 when none).
    static int CodeNumber(const std::string& code);
    // A new index's next free code from position by step (+1 or -1), numbers 0 to 99 wrapping:
    // the first two characters of code and "%02d". -1 for an edited index.
    int SpinCode(const std::string& code, int position, int step, std::string& candidate) const;

    // What OK refuses, checked on the draft with its code trimmed.
    tagFIELD_FAULT Check();
    // Writes the draft into the edited index and saves it; a changed code's old file goes only
    // after the new one was written. A new index is registered with the store and listed in
    // its block of indices. False (the edited index as it was) when the save failed.
    bool Apply();

private:
    bool IsCodeTaken(const std::string& code) const;
    void Register();

    CCustomIndex m_draft;
    CCustomIndex* m_pEdited = nullptr;
    std::unique_ptr<CCustomIndex> m_pNew;
};
