// What a face shows of the workflow's state.
#include "core/PasswordLayout.h"
#include "core/Texts.h"
#include "core/workflow/PartyWorkflow.h"

namespace velmara {

// Builds a fresh PartyView from state_ on each call and changes nothing, so the face may call it
// as often as it redraws.
PartyView PartyWorkflow::View() const {
  PartyView view;
  view.valid = state_.dataValid;
  view.status = Tr(state_.dataValid ? Text::StatusValid : Text::StatusInvalid);

  view.type = state_.type;
  // Silver information shows for both Silver and Gold, and Gold information shows only for Gold.
  view.silverInfoVisible = state_.type == ptSilver || state_.type == ptGold;
  view.goldInfoVisible = state_.type == ptGold;
  // Page entries count from 1. A pageCount of 3 gives three entries, made from "1", "2" and "3"; a
  // pageCount of 0 or less gives none.
  for (int n = 1; n <= state_.pageCount; ++n)
    view.pageEntries.push_back(Tr(Text::PageEntry, {std::to_string(n)}));
  view.selectedPage = state_.selectedPage;
  // A negative shownPage means no page is open, and memoLines stays empty.
  if (state_.shownPage >= 0) view.memoLines = PageRowTexts(state_.passwordText, state_.shownPage);
  for (const SourceEntry& entry : state_.sourceEntries)
    view.sourceEntries.push_back(entry.label ? Tr(*entry.label) : SaveBlockEntryText(entry.block));
  view.selectedSource = state_.selectedSource;
  view.sourceMarked = state_.sourceMarked;

  view.captions = state_.charNames;
  view.controls = state_.controls;
  for (int k = 0; k < kStatFieldCount; ++k)
    view.statEnabled[k] = IsStatEditEnabled(kStatFields[k].kind, state_.type);
  view.coinsEnabled = IsCoinsEditEnabled(state_.type);
  view.canGoBack = CanGoBack();
  return view;
}

}  // namespace velmara
