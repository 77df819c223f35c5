// The tables from which the main window builds its repeated controls (28
// statistic edits, four Djinn lists, four inventory lists with their edit
// buttons, eight character group boxes) and through which it reads and writes
// them. Each control keeps its own member; the tables point at the members,
// and are the window's friend. The fields and bounds of the statistic edits
// are core's kStatFields.
#pragma once

#include <array>
#include <cstdint>

#include "codec/PasswordData.h"
#include "core/EditRules.h"
#include "core/Texts.h"
#include "ui/main.h"

namespace velmara {

struct MainControlTables {
  using EditMember = QLineEdit* TfmMain::*;
  using ListMember = QListWidget* TfmMain::*;
  using ButtonMember = QPushButton* TfmMain::*;
  using GroupMember = QGroupBox* TfmMain::*;
  using LabelMember = QLabel* TfmMain::*;

  // kStatEdits[c][k] is the edit of field k of character c.
  static constexpr EditMember kStatEdits[kCharacterCount][kStatFieldCount] = {
      {&TfmMain::eIsaacLevel, &TfmMain::eIsaacHP, &TfmMain::eIsaacPP, &TfmMain::eIsaacAttack,
       &TfmMain::eIsaacDefense, &TfmMain::eIsaacAgility, &TfmMain::eIsaacLuck},
      {&TfmMain::eGaretLevel, &TfmMain::eGaretHP, &TfmMain::eGaretPP, &TfmMain::eGaretAttack,
       &TfmMain::eGaretDefense, &TfmMain::eGaretAgility, &TfmMain::eGaretLuck},
      {&TfmMain::eIvanLevel, &TfmMain::eIvanHP, &TfmMain::eIvanPP, &TfmMain::eIvanAttack,
       &TfmMain::eIvanDefense, &TfmMain::eIvanAgility, &TfmMain::eIvanLuck},
      {&TfmMain::eMiaLevel, &TfmMain::eMiaHP, &TfmMain::eMiaPP, &TfmMain::eMiaAttack,
       &TfmMain::eMiaDefense, &TfmMain::eMiaAgility, &TfmMain::eMiaLuck},
  };

  // Per character: the name part of member names and the members themselves.
  struct CharacterControls {
    const char* name;
    GroupMember statsGroup;
    GroupMember itemsGroup;
    ListMember itemsList;
    ButtonMember itemsButton;
  };

  static constexpr std::array<CharacterControls, kCharacterCount> kCharacterControls = {{
      {"Isaac", &TfmMain::gbIsaacStats, &TfmMain::gbIsaacItems, &TfmMain::lbIsaacItems,
       &TfmMain::btnIsaacItem},
      {"Garet", &TfmMain::gbGaretStats, &TfmMain::gbGaretItems, &TfmMain::lbGaretItems,
       &TfmMain::btnGaretItem},
      {"Ivan", &TfmMain::gbIvanStats, &TfmMain::gbIvanItems, &TfmMain::lbIvanItems,
       &TfmMain::btnIvanItem},
      {"Mia", &TfmMain::gbMiaStats, &TfmMain::gbMiaItems, &TfmMain::lbMiaItems,
       &TfmMain::btnMiaItem},
  }};

  // Element e's Djinn list, and the label above it with its caption.
  struct DjinnListControls {
    Text caption;
    LabelMember label;
    ListMember list;
  };

  static constexpr std::array<DjinnListControls, kElementCount> kDjinnLists = {{
      {Text::lblVenus, &TfmMain::lblVenus, &TfmMain::clbVenus},
      {Text::lblMercury, &TfmMain::lblMercury, &TfmMain::clbMercury},
      {Text::lblMars, &TfmMain::lblMars, &TfmMain::clbMars},
      {Text::lblJupiter, &TfmMain::lblJupiter, &TfmMain::clbJupiter},
  }};
};

}  // namespace velmara
