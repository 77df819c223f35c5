// The password check dialog: the user types or pastes password text, sees
// while typing how many characters there are against the three lengths,
// which rows check and which characters lie outside the alphabet, lets the
// repair search list the passwords the text was most likely meant to be, and
// chooses one to use. The main window loads the chosen password as pasted
// password text; Cancel, Esc and the close box change nothing, and what was
// typed is there again at the next opening (within the run). The box keeps
// its size while the user types and searches; on a screen too small for it,
// its controls scroll.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "codec/PasswordRepair.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace velmara {

class Platform;
class TPasswordEntry;

class TdlgPasswordCheck : public QDialog {
  Q_OBJECT

 public:
  // `platform` supplies the clipboard for the entry; it must outlive the dialog.
  explicit TdlgPasswordCheck(Platform& platform, QWidget* parent = nullptr);

  // The candidate that Use chose; empty at every opening until then.
  QString ChosenPassword;
  // Typed in at the next opening in place of what was there (the text of a
  // failed load), then forgotten.
  QString StartText;

  // Controls.
  QLabel* lblPassword;
  TPasswordEntry* ePassword;
  QLabel* lblLength;   // the number of characters against the three lengths
  QLabel* lblRows;     // the rows that fail
  QLabel* lblInvalid;  // the characters outside the alphabet
  QPushButton* btnSearch;
  QLabel* lblCandidates;
  QListWidget* lbCandidates;
  QLabel* lblResult;  // the decoder's message and what the search found
  QPushButton* btnUse;
  QPushButton* btnCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A language change sets the captions again and words the check and the
  // candidates found anew, keeping the one chosen.
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void LayOutControls();
  // The two columns as wide as the entry and the list, whatever the labels
  // under them say.
  void FitColumns();
  void ConnectHandlers();
  // Every caption from the texts table, at construction and on every
  // language change.
  void SetCaptions();

  void FormShow();
  void ePasswordChange();
  void btnSearchClick();
  void btnUseClick();
  void lbCandidatesSelect();
  void lbCandidatesDblClick();

  // The check of the text typed, in words.
  void ShowCheck();
  void ClearCandidates();
  void ListCandidates();
  // The words of the last search and of each candidate it found.
  void WordCandidates();

  QWidget* content_;  // the controls, in a scroll area filling the box

  // What the last search found for the text as it stands; none once the
  // text changes.
  std::optional<RepairResult> searched_;
  bool opened_ = false;  // opened before in this run
  bool used_ = false;    // closed by Use: the next opening starts empty
};

}  // namespace velmara
