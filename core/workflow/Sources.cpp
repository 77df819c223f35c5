// Where the data comes from: battery saves, data files, password text and
// the built-in parties; the source list and the character captions; the
// validity of the data; and the way back from a failed load.
#include <algorithm>
#include <cstring>

#include "core/PasswordLayout.h"
#include "core/SaveImage.h"
#include "core/Texts.h"
#include "core/workflow/FileKinds.h"
#include "core/workflow/PartyWorkflow.h"

namespace velmara {

namespace {

std::string Decimal(std::uint64_t value) {
  return std::to_string(value);
}

}  // namespace

// ---------------------------------------------------------------------------
// The source list, the captions and the validity display.

void PartyWorkflow::RefreshDataSource(bool rebuild) {
  if (rebuild) {
    state_.sourceEntries.clear();
    state_.selectedSource = -1;
    switch (state_.dataSource) {
      case dsSaveFile:
        for (SaveBlockEntry& block : ListSaveBlocks(state_.saveImage))
          state_.sourceEntries.push_back({std::move(block), std::nullopt});
        break;
      case dsDataFile:
        state_.sourceEntries.push_back({{}, Text::SourceDataFile});
        break;
      case dsPasswordText:
        state_.sourceEntries.push_back({{}, Text::SourcePasswordText});
        break;
    }
  }

  if (state_.sourceEntries.empty() || state_.dataSource == dsPasswordText) {
    if (state_.dataSource != dsPasswordText) state_.dataValid = false;
    for (int k = 0; k < kCharacterCount; ++k) state_.charNames[k] = std::string(kCharacterNames[k]);
  } else {
    if (rebuild) state_.selectedSource = 0;
    if (state_.dataSource == dsSaveFile && state_.selectedSource >= 0) {
      const SourceEntry& entry = state_.sourceEntries[state_.selectedSource];
      // The list only holds blocks of the image it was built from.
      if (!entry.label)
        ReadSaveBlock(state_.saveImage, static_cast<std::size_t>(entry.block.offset), state_.data);
    }
    // A record without a name (every party saved after a password or a
    // default was loaded) is captioned with the usual names.
    for (int k = 0; k < kCharacterCount; ++k) {
      std::string caption = CharacterCaption(state_.data.Characters[k]);
      state_.charNames[k] = caption.empty() ? std::string(kCharacterNames[k]) : std::move(caption);
    }
  }
  ShowValidity();
}

void PartyWorkflow::ShowValidity() {
  // The sheets, the page control and the status line follow the flag (View);
  // a red marker stays while the data is invalid, so that it can be read.
  if (state_.dataValid) state_.sourceMarked = false;
}

void PartyWorkflow::MarkSourceList(Text marker) {
  if (state_.sourceEntries.empty()) return;
  state_.sourceMarked = true;
  state_.sourceEntries[0].label = marker;
}

void PartyWorkflow::ChooseSource(int entry) {
  if (entry < 0 || entry >= static_cast<int>(state_.sourceEntries.size())) return;
  state_.selectedSource = entry;
  SourceListClicked();
}

void PartyWorkflow::SourceListClicked() {
  RefreshDataSource(false);
  DataToControls();
  Refresh();
}

// ---------------------------------------------------------------------------
// Loads.

void PartyWorkflow::RememberPartyBeforeLoad() {
  // Only a valid party is worth going back to; while the data is invalid the
  // last valid one stays remembered.
  if (state_.dataValid) beforeFailedLoad_ = state_;
}

void PartyWorkflow::ForgetFailedPassword() {
  // No password belongs to data that failed to load: none is shown, paged
  // or copied.
  ClearPages();
  state_.passwordText.clear();
}

bool PartyWorkflow::CanGoBack() const {
  return !state_.dataValid && beforeFailedLoad_.has_value();
}

void PartyWorkflow::GoBack() {
  if (!CanGoBack()) return;
  state_ = std::move(*beforeFailedLoad_);
  beforeFailedLoad_.reset();
}

LoadProblem PartyWorkflow::Problem(Notice notice, bool textLoad) const {
  LoadProblem problem;
  problem.notice = std::move(notice);
  problem.offerGoBack = CanGoBack();
  if (textLoad) {
    problem.offerCheck = true;
    problem.checkText = state_.passwordText;
  }
  return problem;
}

LoadOutcome PartyWorkflow::LoadSaveFile(const FileRead& file) {
  RememberPartyBeforeLoad();
  state_.saveImage.clear();
  LoadOutcome outcome;
  if (!file.Read()) {
    state_.dataValid = false;
    // The entries of an earlier save would point into the emptied image.
    state_.sourceEntries.clear();
    state_.selectedSource = -1;
    ForgetFailedPassword();
    ShowValidity();
    outcome.showPasswordSheet = true;
    outcome.problem = Problem({Notice::Information, Tr(Text::InformationTitle),
                               Tr(Text::CannotReadFile, {file.name, file.error})});
    return outcome;
  }
  const std::size_t kept = std::min(file.head.size(), kSaveFileHead);
  state_.saveImage.assign(file.head.begin(), file.head.begin() + static_cast<std::ptrdiff_t>(kept));
  const bool wholeImage = state_.saveImage.size() >= kSaveImageSize;
  state_.dataValid = wholeImage;
  state_.dataSource = dsSaveFile;
  RefreshDataSource(true);
  DataToControls();
  if (state_.dataValid) {
    // The loaded party's password, not the one shown before.
    Refresh();
    beforeFailedLoad_.reset();
  } else {
    ForgetFailedPassword();
    const Text why = wholeImage ? Text::SaveFileNoBlock : Text::SaveFileTooShort;
    outcome.problem = Problem({Notice::Information, Tr(Text::InformationTitle),
                               Tr(why, {file.name, Decimal(file.size)})});
  }
  outcome.showPasswordSheet = true;
  ShowValidity();
  return outcome;
}

LoadOutcome PartyWorkflow::LoadDataFile(const FileRead& file) {
  LoadOutcome outcome;
  if (!file.Read()) {
    // Nothing changes: the data, controls, source list and validity stay.
    outcome.problem = Problem({Notice::Information, Tr(Text::InformationTitle),
                               Tr(Text::CannotReadFile, {file.name, file.error})});
    return outcome;
  }
  RememberPartyBeforeLoad();
  // A file of another size leaves the record as it was.
  if (file.size == kPasswordDataSize && file.head.size() >= kPasswordDataSize) {
    std::memcpy(&state_.data, file.head.data(), kPasswordDataSize);
    state_.dataValid = true;
  } else {
    state_.dataValid = false;
  }
  state_.saveImage.clear();
  state_.dataSource = dsDataFile;
  RefreshDataSource(true);
  DataToControls();
  Refresh();
  if (state_.dataValid) {
    beforeFailedLoad_.reset();
  } else {
    ForgetFailedPassword();
    outcome.problem = Problem({Notice::Information, Tr(Text::InformationTitle),
                               Tr(Text::DataFileWrongSize, {file.name, Decimal(file.size)})});
  }
  outcome.showPasswordSheet = true;
  ShowValidity();
  return outcome;
}

LoadOutcome PartyWorkflow::LoadFile(const FileRead& file) {
  switch (FileKindOf(file.name)) {
    case FileKind::BatterySave:
      return LoadSaveFile(file);
    case FileKind::DataFile:
      return LoadDataFile(file);
    case FileKind::PasswordText:
      break;
  }
  if (!file.Read()) {
    LoadOutcome outcome;
    outcome.problem = Problem({Notice::Information, Tr(Text::InformationTitle),
                               Tr(Text::CannotReadFile, {file.name, file.error})});
    return outcome;
  }
  // Editors may begin a UTF-8 file with this encoding mark; anywhere else
  // it is a character, which the decoder refuses.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view text(reinterpret_cast<const char*>(file.head.data()), file.head.size());
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return ImportPasswordText(text);
}

LoadOutcome PartyWorkflow::LoadDefault(DefaultPartyIndex which) {
  if (which < 0 || which >= kDefaultPartyCount) return {};
  return ImportPasswordText(kDefaultPasswords[which]);
}

LoadOutcome PartyWorkflow::ImportPasswordText(std::string_view text) {
  RememberPartyBeforeLoad();
  state_.dataSource = dsPasswordText;
  state_.passwordText = CleanPasswordText(text);
  RefreshDataSource(true);

  LoadOutcome outcome;
  const std::size_t characters = PasswordCharCount(state_.passwordText);
  const std::optional<TPasswordType> type = PasswordTypeForLength(characters);
  if (!type) {
    state_.dataValid = false;
    MarkSourceList(Text::SourceUnusablePassword);
    // As a click on the source list: the captions, and an empty page list.
    SourceListClicked();
    outcome.problem =
        Problem({Notice::Plain, {}, Tr(Text::PasswordWrongLength, {Decimal(characters)})},
                /*textLoad=*/true);
    return outcome;
  }
  SelectType(*type);

  // The imported text itself is shown, not a password made anew.
  state_.pageCount = static_cast<int>(PageCount(characters));
  state_.selectedPage = 0;
  ShowPage(0);
  RefreshDataSource(true);
  LoadProblem problem = DecodePasswordText();
  if (state_.dataValid)
    beforeFailedLoad_.reset();
  else
    outcome.problem = std::move(problem);
  return outcome;
}

LoadProblem PartyWorkflow::DecodePasswordText() {
  state_.data = TPasswordData{};
  const DecodeResult result =
      decoder_.DecodePassword(state_.type, state_.passwordText, state_.data);
  state_.dataValid = result.ok();
  LoadProblem problem;
  if (!result.ok()) {
    MarkSourceList(Text::SourceInvalidPassword);
    problem = Problem({Notice::Plain, {}, DecodeMessage(result)}, /*textLoad=*/true);
  } else {
    state_.sourceMarked = false;
  }
  DataToControls();
  ShowValidity();
  return problem;
}

}  // namespace velmara
