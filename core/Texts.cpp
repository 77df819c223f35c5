/*
 * Holds every user-facing text of the program, indexed by the Text enum, and turns an id into the
 * string to show. The table lists each text's source wording and key in enum order, so `Tr` can
 * index it directly, and a compile-time check keeps that order. `Tr` first offers the entry to the
 * translator installed with `SetTextTranslator`, falling back to the source text, and the argument
 * form then fills %1..%9 placeholders. `TextOfKey` maps a key back to its id. `MnemonicOf` splits
 * a menu or button caption into its shown text and its ampersand-marked access key.
 */
#include "core/Texts.h"

#include <array>
#include <string>

#include "codec/Utf8.h"

// A translatable text: the context every text shares, the source text and
// its key. The translation tools read these calls from this file.
#define VELMARA_TEXT(context, source, key) source, key

namespace velmara {

namespace {

using enum Text;

// The macro drops its context argument, so each entry is only {id, source, key}. Entries must stay
// in the enum's order with none missing or doubled, because `Tr` indexes by the enum value and the
// check below rejects any other order at compile time. Several sources contain %1, %2 or %3 filled
// by `Tr(id, args)`, and the (&X) parts are read by `MnemonicOf`.
constexpr TextEntry kTextTable[] = {
    // Program and main window.
    {ApplicationName, VELMARA_TEXT("Velmara", "Velmara Password Generator", "ApplicationName")},
    {WindowCaption, VELMARA_TEXT("Velmara", "Velmara密码生成器", "WindowCaption")},
    // Menus.
    {mFile, VELMARA_TEXT("Velmara", "文件(&F)", "mFile")},
    {mFileLoad, VELMARA_TEXT("Velmara", "从...载入数据(&L)", "mFileLoad")},
    {mFileLoadSavegame, VELMARA_TEXT("Velmara", "Velmara电池记忆文件...", "mFileLoadSavegame")},
    {mFileLoadDatafile, VELMARA_TEXT("Velmara", "密码数据文件...", "mFileLoadDatafile")},
    {mFileLoadClipboard, VELMARA_TEXT("Velmara", "剪贴板上的密码文本", "mFileLoadClipboard")},
    {mFileGoBack, VELMARA_TEXT("Velmara", "回到之前的队伍(&B)", "mFileGoBack")},
    {mFileSavePwdData, VELMARA_TEXT("Velmara", "保存密码数据(&S)...", "mFileSavePwdData")},
    {mFileSaveTiles, VELMARA_TEXT("Velmara", "保存原始密码字符(&V)...", "mFileSaveTiles")},
    {mFileExit, VELMARA_TEXT("Velmara", "退出(&X)", "mFileExit")},
    {mPassword, VELMARA_TEXT("Velmara", "密码(&W)", "mPassword")},
    {mPasswordClipboard, VELMARA_TEXT("Velmara", "复制到剪贴板(&C)", "mPasswordClipboard")},
    {mPasswordCheck, VELMARA_TEXT("Velmara", "检查并修复密码(&K)...", "mPasswordCheck")},
    {mPasswordImport, VELMARA_TEXT("Velmara", "从剪贴板上的密码文本导入数据", "mPasswordImport")},
    {mPasswordPrint, VELMARA_TEXT("Velmara", "打印密码和游戏信息(&P)", "mPasswordPrint")},
    {mPasswordSavePdf,
     VELMARA_TEXT("Velmara", "把密码和游戏信息保存为PDF(&F)...", "mPasswordSavePdf")},
    {mDefaults, VELMARA_TEXT("Velmara", "默认(&D)", "mDefaults")},
    {mDefaultsLow, VELMARA_TEXT("Velmara", "较低等级(&L)", "mDefaultsLow")},
    {mDefaultsMid, VELMARA_TEXT("Velmara", "中等等级(&M)", "mDefaultsMid")},
    {mDefaultsHigh, VELMARA_TEXT("Velmara", "最高等级", "mDefaultsHigh")},
    {mAbout, VELMARA_TEXT("Velmara", "关于(&A)", "mAbout")},
    {mLanguage, VELMARA_TEXT("Velmara", "语言(&L)", "mLanguage")},
    // The name of the language the texts are in, in that language; the
    // language menu lists each catalog under it.
    {LanguageName, VELMARA_TEXT("Velmara", "中文", "LanguageName")},
    {MenuBar, VELMARA_TEXT("Velmara", "菜单", "MenuBar")},
    // Tab sheets.
    {tsMain, VELMARA_TEXT("Velmara", "密码(&P)", "tsMain")},
    {tsDjinn, VELMARA_TEXT("Velmara", "精灵(&D)", "tsDjinn")},
    {tsCharacters, VELMARA_TEXT("Velmara", "角色(&C)", "tsCharacters")},
    {tsItems, VELMARA_TEXT("Velmara", "道具(&I)", "tsItems")},
    {tsMisc, VELMARA_TEXT("Velmara", "其他(&E)", "tsMisc")},
    // Password sheet.
    {GroupBox1, VELMARA_TEXT("Velmara", "密码类型(&T)", "GroupBox1")},
    {rbGold, VELMARA_TEXT("Velmara", "金（长度 260）", "rbGold")},
    {rbSilver, VELMARA_TEXT("Velmara", "银（长度 61）", "rbSilver")},
    {rbBronze, VELMARA_TEXT("Velmara", "铜（长度 16）", "rbBronze")},
    {gbTypeInfo, VELMARA_TEXT("Velmara", "选择密码组将有以下变化:", "gbTypeInfo")},
    {lblTypeBronze,
     VELMARA_TEXT("Velmara", "* 基本要素（等级，精灵，可提供精神力的道具，和小事件） ",
                  "lblTypeBronze")},
    {lblTypeSilver, VELMARA_TEXT("Velmara", "* 基本角色状态（无修正）", "lblTypeSilver")},
    {lblTypeGold, VELMARA_TEXT("Velmara", "* 所有物品和金钱", "lblTypeGold")},
    {lblStatus, VELMARA_TEXT("Velmara", "状态", "lblStatus")},
    {btnPassword, VELMARA_TEXT("Velmara", "刷新密码(&R)", "btnPassword")},
    {lblMemo, VELMARA_TEXT("Velmara", "密码:", "lblMemo")},
    {lblPages, VELMARA_TEXT("Velmara", "页数 #:", "lblPages")},
    {lblSaveSlots, VELMARA_TEXT("Velmara", "数据来源:", "lblSaveSlots")},
    {PageEntry, VELMARA_TEXT("Velmara", "Page %1", "PageEntry")},
    {DropHint,
     VELMARA_TEXT("Velmara", "可以把 .sav、.dat 或密码文本文件拖放到本页上载入。", "DropHint")},
    {StatusValid,
     VELMARA_TEXT("Velmara",
                  "设置完毕后点击“刷新密码”以获得密码。你可以抄下密码，或复制整个密码（见密码菜单）"
                  "到剪贴板，然后把它粘贴到记事本之类的文本编辑器上。写下状态，道具等等。这也可以帮"
                  "你记住这个密码能给你什么。",
                  "StatusValid")},
    {StatusInvalid,
     VELMARA_TEXT("Velmara",
                  "Oops, looks like the data source you chose to load from contains invalid data.  "
                  "If the data cannot be corrected, then choose one of the Defaults (see menu) to "
                  "begin creating passwords.",
                  "StatusInvalid")},
    {SourceDataFile, VELMARA_TEXT("Velmara", "（数据文件）", "SourceDataFile")},
    {SourcePasswordText, VELMARA_TEXT("Velmara", "（密码文件）", "SourcePasswordText")},
    {SourceUnusablePassword,
     VELMARA_TEXT("Velmara", "（不可用的密码！）", "SourceUnusablePassword")},
    {SourceInvalidPassword,
     VELMARA_TEXT("Velmara", "(from invalid password!)", "SourceInvalidPassword")},
    // Tooltips of the password sheet.
    {TipRefresh, VELMARA_TEXT("Velmara", "按各页上的设置重新生成密码", "TipRefresh")},
    {TipGold, VELMARA_TEXT("Velmara", "金组密码带上银组的一切，以及所有道具和金币", "TipGold")},
    {TipSilver, VELMARA_TEXT("Velmara", "银组密码带上铜组的一切，以及角色的基本状态", "TipSilver")},
    {TipBronze,
     VELMARA_TEXT("Velmara", "铜组密码带上等级、精灵、可提供精神力的道具和小事件", "TipBronze")},
    {TipPages, VELMARA_TEXT("Velmara", "选择密码框显示的页", "TipPages")},
    // Djinn sheet.
    {gbDjinn, VELMARA_TEXT("Velmara", "已获得精灵:", "gbDjinn")},
    {lblVenus, VELMARA_TEXT("Velmara", "地精灵(&V):", "lblVenus")},
    {lblMercury, VELMARA_TEXT("Velmara", "水精灵(&M):", "lblMercury")},
    {lblMars, VELMARA_TEXT("Velmara", "火精灵(&R):", "lblMars")},
    {lblJupiter, VELMARA_TEXT("Velmara", "风精灵(&J):", "lblJupiter")},
    {btnDjinn, VELMARA_TEXT("Velmara", "全选(&S)", "btnDjinn")},
    {lblDjinnNoteHeading, VELMARA_TEXT("Velmara", "注意:", "lblDjinnNoteHeading")},
    {lblDjinnNote,
     VELMARA_TEXT("Velmara",
                  "输入密码后，每个属性的精灵会几乎平均地分配给各个角色，而不是全部交给其中某一个角"
                  "色。",
                  "lblDjinnNote")},
    // Characters sheet.
    {lblAllTypes, VELMARA_TEXT("Velmara", "(全部)", "lblAllTypes")},
    {lblSilverAndUp, VELMARA_TEXT("Velmara", "(仅银组以上)", "lblSilverAndUp")},
    {lblLevel, VELMARA_TEXT("Velmara", "等级:", "lblLevel")},
    {lblHP, VELMARA_TEXT("Velmara", "HP:", "lblHP")},
    {lblPP, VELMARA_TEXT("Velmara", "PP:", "lblPP")},
    {lblAttack, VELMARA_TEXT("Velmara", "攻击:", "lblAttack")},
    {lblDefense, VELMARA_TEXT("Velmara", "防御:", "lblDefense")},
    {lblAgility, VELMARA_TEXT("Velmara", "敏捷:", "lblAgility")},
    {lblLuck, VELMARA_TEXT("Velmara", "运气:", "lblLuck")},
    {lblStatsNote,
     VELMARA_TEXT("Velmara",
                  "这些是未经任何修正（例如提升能力的道具）的基础数值。上限：HP和PP为1999，运气为"
                  "99，其他为511。游戏中看到的数值可能会略有不同。",
                  "lblStatsNote")},
    // A statistic edit's name for a screen reader: the character's name and
    // the statistic ("Isaac", "HP").
    {StatEditName, VELMARA_TEXT("Velmara", "%1的%2", "StatEditName")},
    // Items sheet.
    {btnItemEdit, VELMARA_TEXT("Velmara", "编辑...", "btnItemEdit")},
    {lblLegendSpecial, VELMARA_TEXT("Velmara", "铜组和银组只能更换蓝色道具。", "lblLegendSpecial")},
    {lblLegendOrder,
     VELMARA_TEXT("Velmara", "道具的顺序无关紧要...游戏会自行分类。", "lblLegendOrder")},
    {lblLegendStory,
     VELMARA_TEXT("Velmara",
                  "仅限金组：红色道具对剧情极为重要，例如Mars Star（Mythril Bag）和Black Orb"
                  "（Black Crystal）。缺少它们，游戏可能会以无法预料的方式出错，甚至无法通关。请务"
                  "必确保持有它们，必要时移除其他道具以腾出空间。",
                  "lblLegendStory")},
    // A character's inventory list, and its edit button, for a screen reader.
    {InventoryListName, VELMARA_TEXT("Velmara", "%1的道具", "InventoryListName")},
    {EditItemsName, VELMARA_TEXT("Velmara", "编辑%1的道具...", "EditItemsName")},
    // An item row's tooltip: what its colour and mark stand for.
    {ItemClassSpecial,
     VELMARA_TEXT("Velmara", "蓝色 ◆：可提供精神力的道具，铜组和银组也能更换", "ItemClassSpecial")},
    {ItemClassStackable,
     VELMARA_TEXT("Velmara", "绿色：可以设定数量的道具（仅限金组）", "ItemClassStackable")},
    {ItemClassStory,
     VELMARA_TEXT("Velmara", "红色 ★：剧情必需的道具（仅限金组），请务必持有", "ItemClassStory")},
    // Other sheet.
    {lblCoins, VELMARA_TEXT("Velmara", "金币:", "lblCoins")},
    {lblSideQuests, VELMARA_TEXT("Velmara", "完成的小事件（参考下面的注解）", "lblSideQuests")},
    {SideQuestEntry, VELMARA_TEXT("Velmara", "事件 #%1", "SideQuestEntry")},
    {lblSideQuestNote,
     VELMARA_TEXT("Velmara",
                  "这些是第一部中的一些小事件（例如赢得竞技场比赛、完成宝岛探险），它们在续作中会带"
                  "来一些小小的影响。建议全部勾选，以开启更多支线剧情和稀有道具，这些只有从第一部继"
                  "承的数据才能解锁。剧情并不需要其中任何一项。",
                  "lblSideQuestNote")},
    {lblSideQuestUncertain,
     VELMARA_TEXT("Velmara", "哪一项对应哪个事件目前还不确定，详情请参阅说明文件。",
                  "lblSideQuestUncertain")},
    // Boxes.
    {InformationTitle, VELMARA_TEXT("Velmara", "Information", "InformationTitle")},
    {WarningTitle, VELMARA_TEXT("Velmara", "Warning", "WarningTitle")},
    {ConfirmTitle, VELMARA_TEXT("Velmara", "Confirm", "ConfirmTitle")},
    {ButtonOK, VELMARA_TEXT("Velmara", "OK", "ButtonOK")},
    {ButtonCancel, VELMARA_TEXT("Velmara", "Cancel", "ButtonCancel")},
    {ButtonYes, VELMARA_TEXT("Velmara", "Yes", "ButtonYes")},
    {ButtonNo, VELMARA_TEXT("Velmara", "No", "ButtonNo")},
    {ButtonGoBack, VELMARA_TEXT("Velmara", "回到之前的队伍(&B)", "ButtonGoBack")},
    {ButtonCheckPassword, VELMARA_TEXT("Velmara", "检查并修复密码(&K)...", "ButtonCheckPassword")},
    // Questions and messages.
    {ConfirmDefault,
     VELMARA_TEXT("Velmara", "这会覆盖你所做的一切修改。继续吗？", "ConfirmDefault")},
    {NoClipboardText,
     VELMARA_TEXT("Velmara", "Cannot import password:  No text in clipboard.", "NoClipboardText")},
    {CannotSaveInvalid,
     VELMARA_TEXT("Velmara", "Cannot save data for invalid passwords.", "CannotSaveInvalid")},
    {CannotSaveFile,
     VELMARA_TEXT("Velmara",
                  "Can't save to specified file.. it's probably in use by another program.",
                  "CannotSaveFile")},
    {SaveInvalidTiles,
     VELMARA_TEXT("Velmara", "Password is invalid.. save anyway?", "SaveInvalidTiles")},
    {NothingToCopy,
     VELMARA_TEXT("Velmara", "There is no password to copy: the data loaded last is invalid.",
                  "NothingToCopy")},
    {CannotReadFile, VELMARA_TEXT("Velmara", "Can't load data from \"%1\": %2.", "CannotReadFile")},
    {DataFileWrongSize,
     VELMARA_TEXT("Velmara",
                  "\"%1\" is no password data file: it is %2 bytes long, and a password data file "
                  "is exactly 2,608 bytes.",
                  "DataFileWrongSize")},
    {SaveFileTooShort,
     VELMARA_TEXT("Velmara",
                  "\"%1\" is no battery save: it is %2 bytes long, and a battery save is 65,536 "
                  "bytes.",
                  "SaveFileTooShort")},
    {SaveFileNoBlock,
     VELMARA_TEXT("Velmara", "\"%1\" holds no usable save block.", "SaveFileNoBlock")},
    {PasswordWrongLength,
     VELMARA_TEXT(
         "Velmara",
         "Cannot import password:  The text has %1 characters; a password has 16 (Bronze), "
         "61 (Silver) or 260 (Gold).",
         "PasswordWrongLength")},
    {SaveSlotCleared, VELMARA_TEXT("Velmara", "（清空）", "SaveSlotCleared")},
    {UnknownError, VELMARA_TEXT("Velmara", "Unknown error.", "UnknownError")},
    // File dialogs.
    {OpenDialogSAVTitle, VELMARA_TEXT("Velmara", "载入Velmara存档数据...", "OpenDialogSAVTitle")},
    {OpenDialogSAVFilter, VELMARA_TEXT("Velmara", "Velmara记忆文件", "OpenDialogSAVFilter")},
    {OpenDialogDATTitle,
     VELMARA_TEXT("Velmara", "从本程序的密码文件导入...", "OpenDialogDATTitle")},
    {OpenDialogDATFilter, VELMARA_TEXT("Velmara", "密码数据文件", "OpenDialogDATFilter")},
    {SaveDialogDataTitle, VELMARA_TEXT("Velmara", "保存密码数据...", "SaveDialogDataTitle")},
    {SaveDialogDataFilter,
     VELMARA_TEXT("Velmara", "Velmara password data files", "SaveDialogDataFilter")},
    {SaveDialogRawTilesTitle,
     VELMARA_TEXT("Velmara", "保存原始密码字符到DMP文件...", "SaveDialogRawTilesTitle")},
    {SaveDialogRawTilesFilter,
     VELMARA_TEXT("Velmara", "Velmara原始密码文件", "SaveDialogRawTilesFilter")},
    {SaveDialogSheetTitle,
     VELMARA_TEXT("Velmara", "把密码和游戏信息保存为PDF文件...", "SaveDialogSheetTitle")},
    {SaveDialogSheetFilter, VELMARA_TEXT("Velmara", "PDF文件", "SaveDialogSheetFilter")},
    // The page's box for pasted password text.
    {PasteTextLabel, VELMARA_TEXT("Velmara", "密码文本:", "PasteTextLabel")},
    {PasteImport, VELMARA_TEXT("Velmara", "导入", "PasteImport")},
    // The page's own commands, views and notices.
    {mPasswordLink, VELMARA_TEXT("Velmara", "复制密码链接(&L)", "mPasswordLink")},
    {CopiedPassword, VELMARA_TEXT("Velmara", "密码已复制到剪贴板。", "CopiedPassword")},
    {CopiedLink, VELMARA_TEXT("Velmara", "带有密码的链接已复制到剪贴板。", "CopiedLink")},
    {CannotOpenLink, VELMARA_TEXT("Velmara", "无法打开这个链接：%1", "CannotOpenLink")},
    {WholePassword, VELMARA_TEXT("Velmara", "整个密码", "WholePassword")},
    // Said to a screen reader after a password is made or loaded.
    {PasswordAnnounce,
     VELMARA_TEXT("Velmara", "密码已更新，共 %1 页，显示第 %2 页。", "PasswordAnnounce")},
    // The name of an empty inventory slot, for a screen reader.
    {InventoryEmptySlot, VELMARA_TEXT("Velmara", "（空）", "InventoryEmptySlot")},
    {lblRepaired, VELMARA_TEXT("Velmara", "修复后的密码：", "lblRepaired")},
    // Printing the password sheet, and saving it as a PDF.
    {CannotPrintInvalid,
     VELMARA_TEXT("Velmara", "没有可打印的密码：数据无效。", "CannotPrintInvalid")},
    // Inventory editor.
    {dlgInventory, VELMARA_TEXT("Velmara", "Inventory Editor", "dlgInventory")},
    {InventoryCharacterLabel, VELMARA_TEXT("Velmara", "角色(&C):", "InventoryCharacterLabel")},
    {InventoryItemsLabel, VELMARA_TEXT("Velmara", "道具(&I):", "InventoryItemsLabel")},
    {InventoryNoName, VELMARA_TEXT("Velmara", "---", "InventoryNoName")},
    {btnAdd, VELMARA_TEXT("Velmara", "<< 加入(&A)", "btnAdd")},
    {btnInsert, VELMARA_TEXT("Velmara", "<< 插入(&I)", "btnInsert")},
    {btnReplace, VELMARA_TEXT("Velmara", "<< 替换(&E)", "btnReplace")},
    {btnRemove, VELMARA_TEXT("Velmara", ">> 移除(&M)", "btnRemove")},
    {btnQuantity, VELMARA_TEXT("Velmara", "数量(&L)...", "btnQuantity")},
    {btnUp, VELMARA_TEXT("Velmara", "上移(&U)", "btnUp")},
    {btnDown, VELMARA_TEXT("Velmara", "下移(&D)", "btnDown")},
    {btnTop, VELMARA_TEXT("Velmara", "顶端(&T)", "btnTop")},
    {btnBottom, VELMARA_TEXT("Velmara", "底部(&B)", "btnBottom")},
    {btnInventoryOK, VELMARA_TEXT("Velmara", "确定(&O)", "btnInventoryOK")},
    {btnInventoryCancel, VELMARA_TEXT("Velmara", "取消(&C)", "btnInventoryCancel")},
    {InventoryDuplicate,
     VELMARA_TEXT("Velmara", "%1 already has some of these.", "InventoryDuplicate")},
    {InventoryNoItemChosen, VELMARA_TEXT("Velmara", "No item selected.", "InventoryNoItemChosen")},
    {InventoryNoMoreRoom,
     VELMARA_TEXT("Velmara", "No more room to add items.", "InventoryNoMoreRoom")},
    {InventoryNoItemToInsert,
     VELMARA_TEXT("Velmara", "No item selected to insert.", "InventoryNoItemToInsert")},
    {InventoryNoRoomToInsert,
     VELMARA_TEXT("Velmara", "No room to insert a new item.", "InventoryNoRoomToInsert")},
    {InventorySelectFirst,
     VELMARA_TEXT("Velmara", "Please select an item, first.", "InventorySelectFirst")},
    {InventorySelectToReplace,
     VELMARA_TEXT("Velmara", "Please select an item to replace.", "InventorySelectToReplace")},
    {InventorySelectToRemove,
     VELMARA_TEXT("Velmara", "Please select an item to remove.", "InventorySelectToRemove")},
    {InventoryQuantityOfOne,
     VELMARA_TEXT("Velmara", "That item only supports a quantity of 1.", "InventoryQuantityOfOne")},
    {InventoryInvalidQuantity,
     VELMARA_TEXT("Velmara", "Invalid quantity.  Use 1 through 30.", "InventoryInvalidQuantity")},
    {InventoryNotAssigned,
     VELMARA_TEXT("Velmara", "No character inventory assigned.", "InventoryNotAssigned")},
    {InventoryQuantityTitle, VELMARA_TEXT("Velmara", "Quantity: %1", "InventoryQuantityTitle")},
    {InventoryQuantityPrompt,
     VELMARA_TEXT("Velmara", "Enter the new quantity (1-30)", "InventoryQuantityPrompt")},
    // Check-and-repair box.
    {dlgPasswordCheck, VELMARA_TEXT("Velmara", "检查并修复密码", "dlgPasswordCheck")},
    {lblPassword, VELMARA_TEXT("Velmara", "输入或粘贴密码(&P):", "lblPassword")},
    {btnSearch, VELMARA_TEXT("Velmara", "查找修复(&S)", "btnSearch")},
    {lblCandidates, VELMARA_TEXT("Velmara", "候选密码(&L):", "lblCandidates")},
    {btnUse, VELMARA_TEXT("Velmara", "使用(&U)", "btnUse")},
    {btnCheckCancel, VELMARA_TEXT("Velmara", "取消(&C)", "btnCheckCancel")},
    {CheckBronze, VELMARA_TEXT("Velmara", "铜", "CheckBronze")},
    {CheckSilver, VELMARA_TEXT("Velmara", "银", "CheckSilver")},
    {CheckGold, VELMARA_TEXT("Velmara", "金", "CheckGold")},
    {CheckListSeparator, VELMARA_TEXT("Velmara", "，", "CheckListSeparator")},
    {CheckLength, VELMARA_TEXT("Velmara", "字符数：%1（%2）", "CheckLength")},
    {CheckLengthOfType, VELMARA_TEXT("Velmara", "%1 %2", "CheckLengthOfType")},
    {CheckLengthExactly, VELMARA_TEXT("Velmara", "：正好是%1", "CheckLengthExactly")},
    {CheckLengthFewer, VELMARA_TEXT("Velmara", "：比%1少 %2 个", "CheckLengthFewer")},
    {CheckLengthMore, VELMARA_TEXT("Velmara", "：比%1多 %2 个", "CheckLengthMore")},
    {CheckRow, VELMARA_TEXT("Velmara", "第%1页 第%2行", "CheckRow")},
    {CheckPlace, VELMARA_TEXT("Velmara", "第%1页 第%2行 第%3个", "CheckPlace")},
    {CheckPlacesInRow, VELMARA_TEXT("Velmara", "第%1页 第%2行 第%3、%4个", "CheckPlacesInRow")},
    {CheckPlaces, VELMARA_TEXT("Velmara", "%1、%2", "CheckPlaces")},
    {CheckSubstitution, VELMARA_TEXT("Velmara", "%1：%2 → %3", "CheckSubstitution")},
    {CheckSwap, VELMARA_TEXT("Velmara", "%1对调：%2 → %3", "CheckSwap")},
    {CheckInsertion, VELMARA_TEXT("Velmara", "%1：补上 %2", "CheckInsertion")},
    {CheckDeletion, VELMARA_TEXT("Velmara", "%1：删去 %2", "CheckDeletion")},
    {CheckNoChange, VELMARA_TEXT("Velmara", "无需修改", "CheckNoChange")},
    {CheckUnusualParty, VELMARA_TEXT("Velmara", "（队伍数据不寻常）", "CheckUnusualParty")},
    {CheckNoCompleteRow, VELMARA_TEXT("Velmara", "行检查：还没有完整的行", "CheckNoCompleteRow")},
    {CheckAllRowsPass, VELMARA_TEXT("Velmara", "行检查：✓ 完整的 %1 行都正确", "CheckAllRowsPass")},
    {CheckFailingRows, VELMARA_TEXT("Velmara", "行检查：✗ 有误的行：%1", "CheckFailingRows")},
    {CheckFailingRowCount, VELMARA_TEXT("Velmara", "，共 %1 行", "CheckFailingRowCount")},
    {CheckOtherRowsPass, VELMARA_TEXT("Velmara", "；✓ 其余 %1 行正确", "CheckOtherRowsPass")},
    {CheckNoInvalid, VELMARA_TEXT("Velmara", "字母表以外的字符：无", "CheckNoInvalid")},
    {CheckInvalidAt, VELMARA_TEXT("Velmara", "%1 “%2”", "CheckInvalidAt")},
    {CheckInvalid, VELMARA_TEXT("Velmara", "字母表以外的字符：%1", "CheckInvalid")},
    {CheckInvalidCount, VELMARA_TEXT("Velmara", "，共 %1 个", "CheckInvalidCount")},
    {CheckAlreadyValid,
     VELMARA_TEXT("Velmara", "这个密码没有错误，可以直接使用。", "CheckAlreadyValid")},
    {CheckFound, VELMARA_TEXT("Velmara", "找到 %1 个候选密码，最可能的排在最前面。", "CheckFound")},
    {CheckListedFirst, VELMARA_TEXT("Velmara", "这里列出前 %1 个。", "CheckListedFirst")},
    {CheckTooFarFromLengths,
     VELMARA_TEXT("Velmara", "字符数和金、银、铜的长度都相差一个以上，无法修复。",
                  "CheckTooFarFromLengths")},
    {CheckNoCandidate,
     VELMARA_TEXT("Velmara",
                  "找不到候选密码。能修复的错误是：每行一个错字（最多三行）、相邻两个字符对调、对调"
                  "加一个错字、多一个或少一个字符。",
                  "CheckNoCandidate")},
    {CheckPageHeading, VELMARA_TEXT("Velmara", "第%1页", "CheckPageHeading")},
    // The password sheet.
    {SheetType, VELMARA_TEXT("Velmara", "%1密码（%2 个字符）", "SheetType")},
    {SheetPage, VELMARA_TEXT("Velmara", "第%1页", "SheetPage")},
    {SheetCheckNote,
     VELMARA_TEXT("Velmara", "每行的第十个字符（加框）是该行的检查字符，续作据此检查这一行。",
                  "SheetCheckNote")},
    {SheetParty, VELMARA_TEXT("Velmara", "这个密码带给续作的队伍", "SheetParty")},
    {SheetLevel, VELMARA_TEXT("Velmara", "%1：等级 %2", "SheetLevel")},
    {SheetVenus, VELMARA_TEXT("Velmara", "地精灵", "SheetVenus")},
    {SheetMercury, VELMARA_TEXT("Velmara", "水精灵", "SheetMercury")},
    {SheetMars, VELMARA_TEXT("Velmara", "火精灵", "SheetMars")},
    {SheetJupiter, VELMARA_TEXT("Velmara", "风精灵", "SheetJupiter")},
    {SheetDjinn, VELMARA_TEXT("Velmara", "%1（%2）：%3", "SheetDjinn")},
    {SheetNone, VELMARA_TEXT("Velmara", "无", "SheetNone")},
    {SheetCoins, VELMARA_TEXT("Velmara", "金币：%1", "SheetCoins")},
    {SheetItems, VELMARA_TEXT("Velmara", "%1的道具：%2", "SheetItems")},
    {SheetSpecialItems, VELMARA_TEXT("Velmara", "可提供精神力的道具：%1", "SheetSpecialItems")},
    {SheetMade, VELMARA_TEXT("Velmara", "%1 由 %2 %3 制作", "SheetMade")},
    // About box.
    {dlgAbout, VELMARA_TEXT("Velmara", "关于Velmara密码生成器%1...", "dlgAbout")},
    {AboutOK, VELMARA_TEXT("Velmara", "确定(&O)", "AboutOK")},
    {AboutExplanation,
     VELMARA_TEXT(
         "Velmara",
         "有了这个工具，任何人都可以亲手打造从第一部转移到续作的角色。不必因为没有密码而在续作里带"
         "着弱小的角色从头开始，也不必去借用别人的密码。你可以生成一个全新的密码，也可以修改一个已"
         "有的密码。\n\n"
         "一切设置妥当后，点击“刷新密码”按钮即可生成密码。所有设置都可以保存到文件里，以后再载入继"
         "续修改。然后把密码（每一页都要）抄下来，或者通过“密码”菜单复制到剪贴板，粘贴到记事本之类"
         "的文本编辑器中再打印出来。使用模拟器的玩家还有另一种办法，详见说明文件（readme）。\n\n"
         "在续作中，既可以在开始游戏时输入密码，也可以在游戏开始以后通过“更新”输入。不过，更新只能"
         "在第一部的角色加入队伍之前进行，而他们要到游戏后期才会加入。\n\n"
         "还有一些地方尚未弄清楚：如果你查明了那几个小的事件选项分别代表哪些事件，请告诉作者。联系"
         "方式见说明文件（readme）。",
         "AboutExplanation")},
    {AboutVersion,
     VELMARA_TEXT("Velmara",
                  "Version 0.85;  March 22, 2004.  Chinese translation by the contributors of the "
                  "Velmara Password Generator project.",
                  "AboutVersion")},
    {AboutLegalNotice,
     VELMARA_TEXT("Velmara",
                  "The two Velmara games and their names belong to their respective rights "
                  "holders. This tool is not affiliated with or endorsed by them.",
                  "AboutLegalNotice")},
};

// Runs at compile time: each position must hold the id whose enum value equals that position.
constexpr bool TableInOrder() {
  // A single entry out of place, say two texts swapped, makes the position and id differ at both
  // places and fails here.
  for (std::size_t i = 0; i < std::size(kTextTable); ++i)
    if (static_cast<std::size_t>(kTextTable[i].id) != i) return false;
  // Correct order alone does not catch texts missing at the end, so the table's length must also
  // equal Text::Count, the number of ids.
  return std::size(kTextTable) == static_cast<std::size_t>(Text::Count);
}
// A table that breaks either rule stops the build here rather than letting `Tr` return the wrong
// text or read past the end.
static_assert(TableInOrder(), "kTextTable lists every Text once, in the enum's order");

// A function-local static, built on first use and shared by every call to `Tr` and
// `SetTextTranslator`; until a translator is set it is the default-built value, which `Tr` treats
// as no translator.
TextTranslator& Translator() {
  static TextTranslator translator;
  return translator;
}

}  // namespace

// The whole table in enum order, so position i describes the text whose id has value i; used by
// callers that must walk every text with its key, such as loading a catalog.
std::span<const TextEntry> AllTexts() {
  return kTextTable;
}

// The text to show for `id` in the current language. `id` must be one of the listed texts, since
// the value indexes the table with no range test; Text::Count has no entry.
std::string Tr(Text id) {
  const TextEntry& entry = kTextTable[static_cast<std::size_t>(id)];
  // An empty translator is skipped, so with none installed every text comes back as its source
  // wording.
  if (const TextTranslator& translate = Translator(); translate) {
    // The translator may decline an entry by returning no value; then the source wording is used
    // instead, so a catalog that lacks some texts still shows every text.
    if (std::optional<std::string> translated = translate(entry)) return std::move(*translated);
  }
  // Copied into the returned string; the table's own source text is left as it is.
  return entry.source;
}

// Translation comes before filling, so a translated text may place %1 and %2 in a different order
// from the source and still receive the right arguments.
std::string Tr(Text id, std::initializer_list<std::string_view> args) {
  return FillPlaceholders(Tr(id), args);
}

// Replaces %1 through %9 with the matching argument, one digit per placeholder. For "第%1页 第%2行"
// and {"2", "3"} the result is "第2页 第3行"; for "：比%1少 %2 个" and {"金", "1"} it is "：比金少 1 个".
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string filled;
  // Only a size hint: arguments usually make the result longer than `text`, and the string grows
  // as needed.
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A '%' that ends the text, or is followed by anything but 1..9 (such as "%0" or "%%"), falls
    // through and is copied as it stands. A "%10" reads as %1 followed by a literal '0'.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // The digit counts from 1, so %1 is the first argument at index 0.
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder beyond the arguments given, such as %3 with two arguments, is left in the
      // text as "%3" rather than replaced with nothing.
      if (n < args.size()) {
        // The argument's characters are appended without being scanned again, so an argument that
        // itself contains "%1" stays as written.
        filled += *(args.begin() + n);
        // Skips the digit so it is not copied after the argument; the loop's own increment then
        // moves past it.
        ++i;
        continue;
      }
    }
    // Every byte that is not part of a replaced placeholder is copied unchanged, so multi-byte
    // UTF-8 characters pass through intact.
    filled += c;
  }
  return filled;
}

// Finds the text whose key equals `key` by a linear search through the whole table and returns the
// first match. A key that no entry has gives no value, so a caller reading a catalog can skip
// lines it does not know.
std::optional<Text> TextOfKey(std::string_view key) {
  for (const TextEntry& entry : kTextTable)
    if (key == entry.key) return entry.id;
  return std::nullopt;
}

// Installs the translator that every later `Tr` call consults; an empty one returns `Tr` to the
// source wording. The change is shared by the whole program, so texts built earlier keep the
// wording they were made with.
void SetTextTranslator(TextTranslator translate) {
  Translator() = std::move(translate);
}

// Splits a caption such as "文件(&F)" into the text to show and the access key. "&&" stands for one
// literal '&'. The first '&' followed by a character marks that character as the key, and a '&'
// that ends the caption is kept as it is. For "文件(&F)" the plain text is "文件(F)", the key is the
// code point of 'F', and the position is 7: the byte offset of 'F' in the plain text, after two
// three-byte characters and '('.
Mnemonic MnemonicOf(std::string_view caption) {
  Mnemonic mnemonic;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Bytes other than '&' are copied one at a time. This is also how the remaining bytes of a
    // multi-byte marked character get copied: UTF-8 continuation bytes are never '&'.
    if (caption[i] != '&' || i + 1 == caption.size()) {
      mnemonic.plain += caption[i];
      continue;
    }
    // The check above guarantees that a character follows, so this step never moves past the end.
    ++i;  // the character after the ampersand
    // A doubled ampersand yields one shown '&' and marks nothing, so "A&&B" shows "A&B" and has no
    // key.
    if (caption[i] == '&') {
      mnemonic.plain += '&';
      continue;
    }
    // Only the first marked character sets the key and position. A later "&X" still loses its
    // ampersand, but X becomes plain text and the key stays as it was.
    if (mnemonic.key == 0) {
      // The marked character may be more than one byte; its length decides how many bytes are
      // decoded into the key.
      const std::size_t length = Utf8CharLength(caption.substr(i));
      // Taken before the character is appended, so it is the byte offset where the marked
      // character starts in `plain`. For "<< 加入(&A)" this is 10: three ASCII bytes, two three-byte
      // characters, then '('.
      mnemonic.position = mnemonic.plain.size();
      // The key is a code point, not a byte, so a marked non-ASCII character gives its full value
      // even though only its first byte is appended on this pass.
      mnemonic.key = CodePointOf(caption.substr(i, length));
    }
    // Only the first byte of the marked character goes in here; the next iterations copy its
    // remaining bytes through the plain branch, leaving `plain` valid UTF-8.
    mnemonic.plain += caption[i];
  }
  // A caption without a marked character comes back with its plain text and the key as
  // default-built, which is zero by the test above.
  return mnemonic;
}

}  // namespace velmara
