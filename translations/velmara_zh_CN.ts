<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Velmara</name>
    <message>
        <source>Velmara Password Generator</source>
        <comment>ApplicationName</comment>
        <translation>Velmara Password Generator</translation>
    </message>
    <message>
        <source>Velmara密码生成器</source>
        <comment>WindowCaption</comment>
        <translation>Velmara密码生成器</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <comment>mFile</comment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>从...载入数据(&amp;L)</source>
        <comment>mFileLoad</comment>
        <translation>从...载入数据(&amp;L)</translation>
    </message>
    <message>
        <source>Velmara电池记忆文件...</source>
        <comment>mFileLoadSavegame</comment>
        <translation>Velmara电池记忆文件...</translation>
    </message>
    <message>
        <source>密码数据文件...</source>
        <comment>mFileLoadDatafile</comment>
        <translation>密码数据文件...</translation>
    </message>
    <message>
        <source>剪贴板上的密码文本</source>
        <comment>mFileLoadClipboard</comment>
        <translation>剪贴板上的密码文本</translation>
    </message>
    <message>
        <source>回到之前的队伍(&amp;B)</source>
        <comment>mFileGoBack</comment>
        <translation>回到之前的队伍(&amp;B)</translation>
    </message>
    <message>
        <source>保存密码数据(&amp;S)...</source>
        <comment>mFileSavePwdData</comment>
        <translation>保存密码数据(&amp;S)...</translation>
    </message>
    <message>
        <source>保存原始密码字符(&amp;V)...</source>
        <comment>mFileSaveTiles</comment>
        <translation>保存原始密码字符(&amp;V)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <comment>mFileExit</comment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>密码(&amp;W)</source>
        <comment>mPassword</comment>
        <translation>密码(&amp;W)</translation>
    </message>
    <message>
        <source>复制到剪贴板(&amp;C)</source>
        <comment>mPasswordClipboard</comment>
        <translation>复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>检查并修复密码(&amp;K)...</source>
        <comment>mPasswordCheck</comment>
        <translation>检查并修复密码(&amp;K)...</translation>
    </message>
    <message>
        <source>从剪贴板上的密码文本导入数据</source>
        <comment>mPasswordImport</comment>
        <translation>从剪贴板上的密码文本导入数据</translation>
    </message>
    <message>
        <source>打印密码和游戏信息(&amp;P)</source>
        <comment>mPasswordPrint</comment>
        <translation>打印密码和游戏信息(&amp;P)</translation>
    </message>
    <message>
        <source>默认(&amp;D)</source>
        <comment>mDefaults</comment>
        <translation>默认(&amp;D)</translation>
    </message>
    <message>
        <source>较低等级(&amp;L)</source>
        <comment>mDefaultsLow</comment>
        <translation>较低等级(&amp;L)</translation>
    </message>
    <message>
        <source>中等等级(&amp;M)</source>
        <comment>mDefaultsMid</comment>
        <translation>中等等级(&amp;M)</translation>
    </message>
    <message>
        <source>最高等级</source>
        <comment>mDefaultsHigh</comment>
        <translation>最高等级</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <comment>mAbout</comment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <comment>mLanguage</comment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>中文</source>
        <comment>LanguageName</comment>
        <translation>中文</translation>
    </message>
    <message>
        <source>菜单</source>
        <comment>MenuBar</comment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>密码(&amp;P)</source>
        <comment>tsMain</comment>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>精灵(&amp;D)</source>
        <comment>tsDjinn</comment>
        <translation>精灵(&amp;D)</translation>
    </message>
    <message>
        <source>角色(&amp;C)</source>
        <comment>tsCharacters</comment>
        <translation>角色(&amp;C)</translation>
    </message>
    <message>
        <source>道具(&amp;I)</source>
        <comment>tsItems</comment>
        <translation>道具(&amp;I)</translation>
    </message>
    <message>
        <source>其他(&amp;E)</source>
        <comment>tsMisc</comment>
        <translation>其他(&amp;E)</translation>
    </message>
    <message>
        <source>密码类型(&amp;T)</source>
        <comment>GroupBox1</comment>
        <translation>密码类型(&amp;T)</translation>
    </message>
    <message>
        <source>金（长度 260）</source>
        <comment>rbGold</comment>
        <translation>金（长度 260）</translation>
    </message>
    <message>
        <source>银（长度 61）</source>
        <comment>rbSilver</comment>
        <translation>银（长度 61）</translation>
    </message>
    <message>
        <source>铜（长度 16）</source>
        <comment>rbBronze</comment>
        <translation>铜（长度 16）</translation>
    </message>
    <message>
        <source>选择密码组将有以下变化:</source>
        <comment>gbTypeInfo</comment>
        <translation>选择密码组将有以下变化:</translation>
    </message>
    <message>
        <source>* 基本要素（等级，精灵，可提供精神力的道具，和小事件） </source>
        <comment>lblTypeBronze</comment>
        <translation>* 基本要素（等级，精灵，可提供精神力的道具，和小事件） </translation>
    </message>
    <message>
        <source>* 基本角色状态（无修正）</source>
        <comment>lblTypeSilver</comment>
        <translation>* 基本角色状态（无修正）</translation>
    </message>
    <message>
        <source>* 所有物品和金钱</source>
        <comment>lblTypeGold</comment>
        <translation>* 所有物品和金钱</translation>
    </message>
    <message>
        <source>状态</source>
        <comment>lblStatus</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>刷新密码(&amp;R)</source>
        <comment>btnPassword</comment>
        <translation>刷新密码(&amp;R)</translation>
    </message>
    <message>
        <source>密码:</source>
        <comment>lblMemo</comment>
        <translation>密码:</translation>
    </message>
    <message>
        <source>页数 #:</source>
        <comment>lblPages</comment>
        <translation>页数 #:</translation>
    </message>
    <message>
        <source>数据来源:</source>
        <comment>lblSaveSlots</comment>
        <translation>数据来源:</translation>
    </message>
    <message>
        <source>Page %1</source>
        <comment>PageEntry</comment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>可以把 .sav、.dat 或密码文本文件拖放到本页上载入。</source>
        <comment>DropHint</comment>
        <translation>可以把 .sav、.dat 或密码文本文件拖放到本页上载入。</translation>
    </message>
    <message>
        <source>设置完毕后点击“刷新密码”以获得密码。你可以抄下密码，或复制整个密码（见密码菜单）到剪贴板，然后把它粘贴到记事本之类的文本编辑器上。写下状态，道具等等。这也可以帮你记住这个密码能给你什么。</source>
        <comment>StatusValid</comment>
        <translation>设置完毕后点击“刷新密码”以获得密码。你可以抄下密码，或复制整个密码（见密码菜单）到剪贴板，然后把它粘贴到记事本之类的文本编辑器上。写下状态，道具等等。这也可以帮你记住这个密码能给你什么。</translation>
    </message>
    <message>
        <source>Oops, looks like the data source you chose to load from contains invalid data.  If the data cannot be corrected, then choose one of the Defaults (see menu) to begin creating passwords.</source>
        <comment>StatusInvalid</comment>
        <translation>Oops, looks like the data source you chose to load from contains invalid data.  If the data cannot be corrected, then choose one of the Defaults (see menu) to begin creating passwords.</translation>
    </message>
    <message>
        <source>（数据文件）</source>
        <comment>SourceDataFile</comment>
        <translation>（数据文件）</translation>
    </message>
    <message>
        <source>（密码文件）</source>
        <comment>SourcePasswordText</comment>
        <translation>（密码文件）</translation>
    </message>
    <message>
        <source>（不可用的密码！）</source>
        <comment>SourceUnusablePassword</comment>
        <translation>（不可用的密码！）</translation>
    </message>
    <message>
        <source>(from invalid password!)</source>
        <comment>SourceInvalidPassword</comment>
        <translation>(from invalid password!)</translation>
    </message>
    <message>
        <source>已获得精灵:</source>
        <comment>gbDjinn</comment>
        <translation>已获得精灵:</translation>
    </message>
    <message>
        <source>地精灵(&amp;V):</source>
        <comment>lblVenus</comment>
        <translation>地精灵(&amp;V):</translation>
    </message>
    <message>
        <source>水精灵(&amp;M):</source>
        <comment>lblMercury</comment>
        <translation>水精灵(&amp;M):</translation>
    </message>
    <message>
        <source>火精灵(&amp;R):</source>
        <comment>lblMars</comment>
        <translation>火精灵(&amp;R):</translation>
    </message>
    <message>
        <source>风精灵(&amp;J):</source>
        <comment>lblJupiter</comment>
        <translation>风精灵(&amp;J):</translation>
    </message>
    <message>
        <source>全选(&amp;S)</source>
        <comment>btnDjinn</comment>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>注意:</source>
        <comment>lblDjinnNoteHeading</comment>
        <translation>注意:</translation>
    </message>
    <message>
        <source>输入密码后，每个属性的精灵会几乎平均地分配给各个角色，而不是全部交给其中某一个角色。</source>
        <comment>lblDjinnNote</comment>
        <translation>输入密码后，每个属性的精灵会几乎平均地分配给各个角色，而不是全部交给其中某一个角色。</translation>
    </message>
    <message>
        <source>(全部)</source>
        <comment>lblAllTypes</comment>
        <translation>(全部)</translation>
    </message>
    <message>
        <source>(仅银组以上)</source>
        <comment>lblSilverAndUp</comment>
        <translation>(仅银组以上)</translation>
    </message>
    <message>
        <source>等级:</source>
        <comment>lblLevel</comment>
        <translation>等级:</translation>
    </message>
    <message>
        <source>HP:</source>
        <comment>lblHP</comment>
        <translation>HP:</translation>
    </message>
    <message>
        <source>PP:</source>
        <comment>lblPP</comment>
        <translation>PP:</translation>
    </message>
    <message>
        <source>攻击:</source>
        <comment>lblAttack</comment>
        <translation>攻击:</translation>
    </message>
    <message>
        <source>防御:</source>
        <comment>lblDefense</comment>
        <translation>防御:</translation>
    </message>
    <message>
        <source>敏捷:</source>
        <comment>lblAgility</comment>
        <translation>敏捷:</translation>
    </message>
    <message>
        <source>运气:</source>
        <comment>lblLuck</comment>
        <translation>运气:</translation>
    </message>
    <message>
        <source>这些是未经任何修正（例如提升能力的道具）的基础数值。上限：HP和PP为1999，运气为99，其他为511。游戏中看到的数值可能会略有不同。</source>
        <comment>lblStatsNote</comment>
        <translation>这些是未经任何修正（例如提升能力的道具）的基础数值。上限：HP和PP为1999，运气为99，其他为511。游戏中看到的数值可能会略有不同。</translation>
    </message>
    <message>
        <source>编辑...</source>
        <comment>btnItemEdit</comment>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>铜组和银组只能更换蓝色道具。</source>
        <comment>lblLegendSpecial</comment>
        <translation>铜组和银组只能更换蓝色道具。</translation>
    </message>
    <message>
        <source>道具的顺序无关紧要...游戏会自行分类。</source>
        <comment>lblLegendOrder</comment>
        <translation>道具的顺序无关紧要...游戏会自行分类。</translation>
    </message>
    <message>
        <source>仅限金组：红色道具对剧情极为重要，例如Mars Star（Mythril Bag）和Black Orb（Black Crystal）。缺少它们，游戏可能会以无法预料的方式出错，甚至无法通关。请务必确保持有它们，必要时移除其他道具以腾出空间。</source>
        <comment>lblLegendStory</comment>
        <translation>仅限金组：红色道具对剧情极为重要，例如Mars Star（Mythril Bag）和Black Orb（Black Crystal）。缺少它们，游戏可能会以无法预料的方式出错，甚至无法通关。请务必确保持有它们，必要时移除其他道具以腾出空间。</translation>
    </message>
    <message>
        <source>金币:</source>
        <comment>lblCoins</comment>
        <translation>金币:</translation>
    </message>
    <message>
        <source>完成的小事件（参考下面的注解）</source>
        <comment>lblSideQuests</comment>
        <translation>完成的小事件（参考下面的注解）</translation>
    </message>
    <message>
        <source>事件 #%1</source>
        <comment>SideQuestEntry</comment>
        <translation>事件 #%1</translation>
    </message>
    <message>
        <source>这些是第一部中的一些小事件（例如赢得竞技场比赛、完成宝岛探险），它们在续作中会带来一些小小的影响。建议全部勾选，以开启更多支线剧情和稀有道具，这些只有从第一部继承的数据才能解锁。剧情并不需要其中任何一项。</source>
        <comment>lblSideQuestNote</comment>
        <translation>这些是第一部中的一些小事件（例如赢得竞技场比赛、完成宝岛探险），它们在续作中会带来一些小小的影响。建议全部勾选，以开启更多支线剧情和稀有道具，这些只有从第一部继承的数据才能解锁。剧情并不需要其中任何一项。</translation>
    </message>
    <message>
        <source>哪一项对应哪个事件目前还不确定，详情请参阅说明文件。</source>
        <comment>lblSideQuestUncertain</comment>
        <translation>哪一项对应哪个事件目前还不确定，详情请参阅说明文件。</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>InformationTitle</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>WarningTitle</comment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>ConfirmTitle</comment>
        <translation>确认</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ButtonOK</comment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ButtonCancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>ButtonYes</comment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <comment>ButtonNo</comment>
        <translation>否</translation>
    </message>
    <message>
        <source>回到之前的队伍(&amp;B)</source>
        <comment>ButtonGoBack</comment>
        <translation>回到之前的队伍(&amp;B)</translation>
    </message>
    <message>
        <source>检查并修复密码(&amp;K)...</source>
        <comment>ButtonCheckPassword</comment>
        <translation>检查并修复密码(&amp;K)...</translation>
    </message>
    <message>
        <source>这会覆盖你所做的一切修改。继续吗？</source>
        <comment>ConfirmDefault</comment>
        <translation>这会覆盖你所做的一切修改。继续吗？</translation>
    </message>
    <message>
        <source>Cannot import password:  No text in clipboard.</source>
        <comment>NoClipboardText</comment>
        <translation>Cannot import password:  No text in clipboard.</translation>
    </message>
    <message>
        <source>Cannot save data for invalid passwords.</source>
        <comment>CannotSaveInvalid</comment>
        <translation>Cannot save data for invalid passwords.</translation>
    </message>
    <message>
        <source>Can&apos;t save to specified file.. it&apos;s probably in use by another program.</source>
        <comment>CannotSaveFile</comment>
        <translation>Can&apos;t save to specified file.. it&apos;s probably in use by another program.</translation>
    </message>
    <message>
        <source>Password is invalid.. save anyway?</source>
        <comment>SaveInvalidTiles</comment>
        <translation>Password is invalid.. save anyway?</translation>
    </message>
    <message>
        <source>There is no password to copy: the data loaded last is invalid.</source>
        <comment>NothingToCopy</comment>
        <translation>There is no password to copy: the data loaded last is invalid.</translation>
    </message>
    <message>
        <source>Can&apos;t load data from &quot;%1&quot;: %2.</source>
        <comment>CannotReadFile</comment>
        <translation>Can&apos;t load data from &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no password data file: it is %2 bytes long, and a password data file is exactly 2,608 bytes.</source>
        <comment>DataFileWrongSize</comment>
        <translation>&quot;%1&quot; is no password data file: it is %2 bytes long, and a password data file is exactly 2,608 bytes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no battery save: it is %2 bytes long, and a battery save is 65,536 bytes.</source>
        <comment>SaveFileTooShort</comment>
        <translation>&quot;%1&quot; is no battery save: it is %2 bytes long, and a battery save is 65,536 bytes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no usable save block.</source>
        <comment>SaveFileNoBlock</comment>
        <translation>&quot;%1&quot; holds no usable save block.</translation>
    </message>
    <message>
        <source>Cannot import password:  The text has %1 characters; a password has 16 (Bronze), 61 (Silver) or 260 (Gold).</source>
        <comment>PasswordWrongLength</comment>
        <translation>Cannot import password:  The text has %1 characters; a password has 16 (Bronze), 61 (Silver) or 260 (Gold).</translation>
    </message>
    <message>
        <source>（清空）</source>
        <comment>SaveSlotCleared</comment>
        <translation>（清空）</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <comment>UnknownError</comment>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>载入Velmara存档数据...</source>
        <comment>OpenDialogSAVTitle</comment>
        <translation>载入Velmara存档数据...</translation>
    </message>
    <message>
        <source>Velmara记忆文件</source>
        <comment>OpenDialogSAVFilter</comment>
        <translation>Velmara记忆文件</translation>
    </message>
    <message>
        <source>从本程序的密码文件导入...</source>
        <comment>OpenDialogDATTitle</comment>
        <translation>从本程序的密码文件导入...</translation>
    </message>
    <message>
        <source>密码数据文件</source>
        <comment>OpenDialogDATFilter</comment>
        <translation>密码数据文件</translation>
    </message>
    <message>
        <source>保存密码数据...</source>
        <comment>SaveDialogDataTitle</comment>
        <translation>保存密码数据...</translation>
    </message>
    <message>
        <source>Velmara password data files</source>
        <comment>SaveDialogDataFilter</comment>
        <translation>Velmara password data files</translation>
    </message>
    <message>
        <source>保存原始密码字符到DMP文件...</source>
        <comment>SaveDialogRawTilesTitle</comment>
        <translation>保存原始密码字符到DMP文件...</translation>
    </message>
    <message>
        <source>Velmara原始密码文件</source>
        <comment>SaveDialogRawTilesFilter</comment>
        <translation>Velmara原始密码文件</translation>
    </message>
    <message>
        <source>密码文本:</source>
        <comment>PasteTextLabel</comment>
        <translation>密码文本:</translation>
    </message>
    <message>
        <source>导入</source>
        <comment>PasteImport</comment>
        <translation>导入</translation>
    </message>
    <message>
        <source>Inventory Editor</source>
        <comment>dlgInventory</comment>
        <translation>Inventory Editor</translation>
    </message>
    <message>
        <source>角色(&amp;C):</source>
        <comment>InventoryCharacterLabel</comment>
        <translation>角色(&amp;C):</translation>
    </message>
    <message>
        <source>道具(&amp;I):</source>
        <comment>InventoryItemsLabel</comment>
        <translation>道具(&amp;I):</translation>
    </message>
    <message>
        <source>---</source>
        <comment>InventoryNoName</comment>
        <translation>---</translation>
    </message>
    <message>
        <source>&lt;&lt; 加入(&amp;A)</source>
        <comment>btnAdd</comment>
        <translation>&lt;&lt; 加入(&amp;A)</translation>
    </message>
    <message>
        <source>&lt;&lt; 插入(&amp;I)</source>
        <comment>btnInsert</comment>
        <translation>&lt;&lt; 插入(&amp;I)</translation>
    </message>
    <message>
        <source>&lt;&lt; 替换(&amp;E)</source>
        <comment>btnReplace</comment>
        <translation>&lt;&lt; 替换(&amp;E)</translation>
    </message>
    <message>
        <source>&gt;&gt; 移除(&amp;M)</source>
        <comment>btnRemove</comment>
        <translation>&gt;&gt; 移除(&amp;M)</translation>
    </message>
    <message>
        <source>数量(&amp;L)...</source>
        <comment>btnQuantity</comment>
        <translation>数量(&amp;L)...</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <comment>btnUp</comment>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>下移(&amp;D)</source>
        <comment>btnDown</comment>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>顶端(&amp;T)</source>
        <comment>btnTop</comment>
        <translation>顶端(&amp;T)</translation>
    </message>
    <message>
        <source>底部(&amp;B)</source>
        <comment>btnBottom</comment>
        <translation>底部(&amp;B)</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <comment>btnInventoryOK</comment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <comment>btnInventoryCancel</comment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>%1 already has some of these.</source>
        <comment>InventoryDuplicate</comment>
        <translation>%1 already has some of these.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <comment>InventoryNoItemChosen</comment>
        <translation>No item selected.</translation>
    </message>
    <message>
        <source>No more room to add items.</source>
        <comment>InventoryNoMoreRoom</comment>
        <translation>No more room to add items.</translation>
    </message>
    <message>
        <source>No item selected to insert.</source>
        <comment>InventoryNoItemToInsert</comment>
        <translation>No item selected to insert.</translation>
    </message>
    <message>
        <source>No room to insert a new item.</source>
        <comment>InventoryNoRoomToInsert</comment>
        <translation>No room to insert a new item.</translation>
    </message>
    <message>
        <source>Please select an item, first.</source>
        <comment>InventorySelectFirst</comment>
        <translation>Please select an item, first.</translation>
    </message>
    <message>
        <source>Please select an item to replace.</source>
        <comment>InventorySelectToReplace</comment>
        <translation>Please select an item to replace.</translation>
    </message>
    <message>
        <source>Please select an item to remove.</source>
        <comment>InventorySelectToRemove</comment>
        <translation>Please select an item to remove.</translation>
    </message>
    <message>
        <source>That item only supports a quantity of 1.</source>
        <comment>InventoryQuantityOfOne</comment>
        <translation>That item only supports a quantity of 1.</translation>
    </message>
    <message>
        <source>Invalid quantity.  Use 1 through 30.</source>
        <comment>InventoryInvalidQuantity</comment>
        <translation>Invalid quantity.  Use 1 through 30.</translation>
    </message>
    <message>
        <source>No character inventory assigned.</source>
        <comment>InventoryNotAssigned</comment>
        <translation>No character inventory assigned.</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <comment>InventoryQuantityTitle</comment>
        <translation>Quantity: %1</translation>
    </message>
    <message>
        <source>Enter the new quantity (1-30)</source>
        <comment>InventoryQuantityPrompt</comment>
        <translation>Enter the new quantity (1-30)</translation>
    </message>
    <message>
        <source>检查并修复密码</source>
        <comment>dlgPasswordCheck</comment>
        <translation>检查并修复密码</translation>
    </message>
    <message>
        <source>输入或粘贴密码(&amp;P):</source>
        <comment>lblPassword</comment>
        <translation>输入或粘贴密码(&amp;P):</translation>
    </message>
    <message>
        <source>查找修复(&amp;S)</source>
        <comment>btnSearch</comment>
        <translation>查找修复(&amp;S)</translation>
    </message>
    <message>
        <source>候选密码(&amp;L):</source>
        <comment>lblCandidates</comment>
        <translation>候选密码(&amp;L):</translation>
    </message>
    <message>
        <source>使用(&amp;U)</source>
        <comment>btnUse</comment>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <comment>btnCheckCancel</comment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>铜</source>
        <comment>CheckBronze</comment>
        <translation>铜</translation>
    </message>
    <message>
        <source>银</source>
        <comment>CheckSilver</comment>
        <translation>银</translation>
    </message>
    <message>
        <source>金</source>
        <comment>CheckGold</comment>
        <translation>金</translation>
    </message>
    <message>
        <source>，</source>
        <comment>CheckListSeparator</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>字符数：%1（%2）</source>
        <comment>CheckLength</comment>
        <translation>字符数：%1（%2）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>CheckLengthOfType</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>：正好是%1</source>
        <comment>CheckLengthExactly</comment>
        <translation>：正好是%1</translation>
    </message>
    <message>
        <source>：比%1少 %2 个</source>
        <comment>CheckLengthFewer</comment>
        <translation>：比%1少 %2 个</translation>
    </message>
    <message>
        <source>：比%1多 %2 个</source>
        <comment>CheckLengthMore</comment>
        <translation>：比%1多 %2 个</translation>
    </message>
    <message>
        <source>第%1页 第%2行</source>
        <comment>CheckRow</comment>
        <translation>第%1页 第%2行</translation>
    </message>
    <message>
        <source>第%1页 第%2行 第%3个</source>
        <comment>CheckPlace</comment>
        <translation>第%1页 第%2行 第%3个</translation>
    </message>
    <message>
        <source>第%1页 第%2行 第%3、%4个</source>
        <comment>CheckPlacesInRow</comment>
        <translation>第%1页 第%2行 第%3、%4个</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>CheckPlaces</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1：%2 → %3</source>
        <comment>CheckSubstitution</comment>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>%1对调：%2 → %3</source>
        <comment>CheckSwap</comment>
        <translation>%1对调：%2 → %3</translation>
    </message>
    <message>
        <source>%1：补上 %2</source>
        <comment>CheckInsertion</comment>
        <translation>%1：补上 %2</translation>
    </message>
    <message>
        <source>%1：删去 %2</source>
        <comment>CheckDeletion</comment>
        <translation>%1：删去 %2</translation>
    </message>
    <message>
        <source>无需修改</source>
        <comment>CheckNoChange</comment>
        <translation>无需修改</translation>
    </message>
    <message>
        <source>（队伍数据不寻常）</source>
        <comment>CheckUnusualParty</comment>
        <translation>（队伍数据不寻常）</translation>
    </message>
    <message>
        <source>行检查：还没有完整的行</source>
        <comment>CheckNoCompleteRow</comment>
        <translation>行检查：还没有完整的行</translation>
    </message>
    <message>
        <source>行检查：✓ 完整的 %1 行都正确</source>
        <comment>CheckAllRowsPass</comment>
        <translation>行检查：✓ 完整的 %1 行都正确</translation>
    </message>
    <message>
        <source>行检查：✗ 有误的行：%1</source>
        <comment>CheckFailingRows</comment>
        <translation>行检查：✗ 有误的行：%1</translation>
    </message>
    <message>
        <source>，共 %1 行</source>
        <comment>CheckFailingRowCount</comment>
        <translation>，共 %1 行</translation>
    </message>
    <message>
        <source>；✓ 其余 %1 行正确</source>
        <comment>CheckOtherRowsPass</comment>
        <translation>；✓ 其余 %1 行正确</translation>
    </message>
    <message>
        <source>字母表以外的字符：无</source>
        <comment>CheckNoInvalid</comment>
        <translation>字母表以外的字符：无</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <comment>CheckInvalidAt</comment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>字母表以外的字符：%1</source>
        <comment>CheckInvalid</comment>
        <translation>字母表以外的字符：%1</translation>
    </message>
    <message>
        <source>，共 %1 个</source>
        <comment>CheckInvalidCount</comment>
        <translation>，共 %1 个</translation>
    </message>
    <message>
        <source>这个密码没有错误，可以直接使用。</source>
        <comment>CheckAlreadyValid</comment>
        <translation>这个密码没有错误，可以直接使用。</translation>
    </message>
    <message>
        <source>找到 %1 个候选密码，最可能的排在最前面。</source>
        <comment>CheckFound</comment>
        <translation>找到 %1 个候选密码，最可能的排在最前面。</translation>
    </message>
    <message>
        <source>这里列出前 %1 个。</source>
        <comment>CheckListedFirst</comment>
        <translation>这里列出前 %1 个。</translation>
    </message>
    <message>
        <source>字符数和金、银、铜的长度都相差一个以上，无法修复。</source>
        <comment>CheckTooFarFromLengths</comment>
        <translation>字符数和金、银、铜的长度都相差一个以上，无法修复。</translation>
    </message>
    <message>
        <source>找不到候选密码。能修复的错误是：每行一个错字（最多三行）、相邻两个字符对调、对调加一个错字、多一个或少一个字符。</source>
        <comment>CheckNoCandidate</comment>
        <translation>找不到候选密码。能修复的错误是：每行一个错字（最多三行）、相邻两个字符对调、对调加一个错字、多一个或少一个字符。</translation>
    </message>
    <message>
        <source>第%1页</source>
        <comment>CheckPageHeading</comment>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>%1密码（%2 个字符）</source>
        <comment>SheetType</comment>
        <translation>%1密码（%2 个字符）</translation>
    </message>
    <message>
        <source>第%1页</source>
        <comment>SheetPage</comment>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>每行的第十个字符（加框）是该行的检查字符，续作据此检查这一行。</source>
        <comment>SheetCheckNote</comment>
        <translation>每行的第十个字符（加框）是该行的检查字符，续作据此检查这一行。</translation>
    </message>
    <message>
        <source>这个密码带给续作的队伍</source>
        <comment>SheetParty</comment>
        <translation>这个密码带给续作的队伍</translation>
    </message>
    <message>
        <source>%1：等级 %2</source>
        <comment>SheetLevel</comment>
        <translation>%1：等级 %2</translation>
    </message>
    <message>
        <source>地精灵</source>
        <comment>SheetVenus</comment>
        <translation>地精灵</translation>
    </message>
    <message>
        <source>水精灵</source>
        <comment>SheetMercury</comment>
        <translation>水精灵</translation>
    </message>
    <message>
        <source>火精灵</source>
        <comment>SheetMars</comment>
        <translation>火精灵</translation>
    </message>
    <message>
        <source>风精灵</source>
        <comment>SheetJupiter</comment>
        <translation>风精灵</translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <comment>SheetDjinn</comment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>无</source>
        <comment>SheetNone</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>金币：%1</source>
        <comment>SheetCoins</comment>
        <translation>金币：%1</translation>
    </message>
    <message>
        <source>%1的道具：%2</source>
        <comment>SheetItems</comment>
        <translation>%1的道具：%2</translation>
    </message>
    <message>
        <source>可提供精神力的道具：%1</source>
        <comment>SheetSpecialItems</comment>
        <translation>可提供精神力的道具：%1</translation>
    </message>
    <message>
        <source>%1 由 %2 %3 制作</source>
        <comment>SheetMade</comment>
        <translation>%1 由 %2 %3 制作</translation>
    </message>
    <message>
        <source>关于Velmara密码生成器%1...</source>
        <comment>dlgAbout</comment>
        <translation>关于Velmara密码生成器%1...</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <comment>AboutOK</comment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>有了这个工具，任何人都可以亲手打造从第一部转移到续作的角色。不必因为没有密码而在续作里带着弱小的角色从头开始，也不必去借用别人的密码。你可以生成一个全新的密码，也可以修改一个已有的密码。

一切设置妥当后，点击“刷新密码”按钮即可生成密码。所有设置都可以保存到文件里，以后再载入继续修改。然后把密码（每一页都要）抄下来，或者通过“密码”菜单复制到剪贴板，粘贴到记事本之类的文本编辑器中再打印出来。使用模拟器的玩家还有另一种办法，详见说明文件（readme）。

在续作中，既可以在开始游戏时输入密码，也可以在游戏开始以后通过“更新”输入。不过，更新只能在第一部的角色加入队伍之前进行，而他们要到游戏后期才会加入。

还有一些地方尚未弄清楚：如果你查明了那几个小的事件选项分别代表哪些事件，请告诉作者。联系方式见说明文件（readme）。</source>
        <comment>AboutExplanation</comment>
        <translation>有了这个工具，任何人都可以亲手打造从第一部转移到续作的角色。不必因为没有密码而在续作里带着弱小的角色从头开始，也不必去借用别人的密码。你可以生成一个全新的密码，也可以修改一个已有的密码。

一切设置妥当后，点击“刷新密码”按钮即可生成密码。所有设置都可以保存到文件里，以后再载入继续修改。然后把密码（每一页都要）抄下来，或者通过“密码”菜单复制到剪贴板，粘贴到记事本之类的文本编辑器中再打印出来。使用模拟器的玩家还有另一种办法，详见说明文件（readme）。

在续作中，既可以在开始游戏时输入密码，也可以在游戏开始以后通过“更新”输入。不过，更新只能在第一部的角色加入队伍之前进行，而他们要到游戏后期才会加入。

还有一些地方尚未弄清楚：如果你查明了那几个小的事件选项分别代表哪些事件，请告诉作者。联系方式见说明文件（readme）。</translation>
    </message>
    <message>
        <source>Version 0.85;  March 22, 2004.  Chinese translation by the contributors of the Velmara Password Generator project.</source>
        <comment>AboutVersion</comment>
        <translation>Version 0.85;  March 22, 2004.  Chinese translation by the contributors of the Velmara Password Generator project.</translation>
    </message>
    <message>
        <source>The two Velmara games and their names belong to their respective rights holders. This tool is not affiliated with or endorsed by them.</source>
        <comment>AboutLegalNotice</comment>
        <translation>The two Velmara games and their names belong to their respective rights holders. This tool is not affiliated with or endorsed by them.</translation>
    </message>
    <message>
        <source>复制密码链接(&amp;L)</source>
        <comment>mPasswordLink</comment>
        <translation>复制密码链接(&amp;L)</translation>
    </message>
    <message>
        <source>密码已复制到剪贴板。</source>
        <comment>CopiedPassword</comment>
        <translation>密码已复制到剪贴板。</translation>
    </message>
    <message>
        <source>带有密码的链接已复制到剪贴板。</source>
        <comment>CopiedLink</comment>
        <translation>带有密码的链接已复制到剪贴板。</translation>
    </message>
    <message>
        <source>无法打开这个链接：%1</source>
        <comment>CannotOpenLink</comment>
        <translation>无法打开这个链接：%1</translation>
    </message>
    <message>
        <source>整个密码</source>
        <comment>WholePassword</comment>
        <translation>整个密码</translation>
    </message>
    <message>
        <source>密码已更新，共 %1 页，显示第 %2 页。</source>
        <comment>PasswordAnnounce</comment>
        <translation>密码已更新，共 %1 页，显示第 %2 页。</translation>
    </message>
    <message>
        <source>（空）</source>
        <comment>InventoryEmptySlot</comment>
        <translation>（空）</translation>
    </message>
    <message>
        <source>修复后的密码：</source>
        <comment>lblRepaired</comment>
        <translation>修复后的密码：</translation>
    </message>
    <message>
        <source>按各页上的设置重新生成密码</source>
        <comment>TipRefresh</comment>
        <translation>按各页上的设置重新生成密码</translation>
    </message>
    <message>
        <source>金组密码带上银组的一切，以及所有道具和金币</source>
        <comment>TipGold</comment>
        <translation>金组密码带上银组的一切，以及所有道具和金币</translation>
    </message>
    <message>
        <source>银组密码带上铜组的一切，以及角色的基本状态</source>
        <comment>TipSilver</comment>
        <translation>银组密码带上铜组的一切，以及角色的基本状态</translation>
    </message>
    <message>
        <source>铜组密码带上等级、精灵、可提供精神力的道具和小事件</source>
        <comment>TipBronze</comment>
        <translation>铜组密码带上等级、精灵、可提供精神力的道具和小事件</translation>
    </message>
    <message>
        <source>选择密码框显示的页</source>
        <comment>TipPages</comment>
        <translation>选择密码框显示的页</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <comment>StatEditName</comment>
        <translation>%1的%2</translation>
    </message>
    <message>
        <source>%1的道具</source>
        <comment>InventoryListName</comment>
        <translation>%1的道具</translation>
    </message>
    <message>
        <source>编辑%1的道具...</source>
        <comment>EditItemsName</comment>
        <translation>编辑%1的道具...</translation>
    </message>
    <message>
        <source>蓝色 ◆：可提供精神力的道具，铜组和银组也能更换</source>
        <comment>ItemClassSpecial</comment>
        <translation>蓝色 ◆：可提供精神力的道具，铜组和银组也能更换</translation>
    </message>
    <message>
        <source>绿色：可以设定数量的道具（仅限金组）</source>
        <comment>ItemClassStackable</comment>
        <translation>绿色：可以设定数量的道具（仅限金组）</translation>
    </message>
    <message>
        <source>没有可打印的密码：数据无效。</source>
        <comment>CannotPrintInvalid</comment>
        <translation>没有可打印的密码：数据无效。</translation>
    </message>
    <message>
        <source>把密码和游戏信息保存为PDF(&amp;F)...</source>
        <comment>mPasswordSavePdf</comment>
        <translation>把密码和游戏信息保存为PDF(&amp;F)...</translation>
    </message>
    <message>
        <source>把密码和游戏信息保存为PDF文件...</source>
        <comment>SaveDialogSheetTitle</comment>
        <translation>把密码和游戏信息保存为PDF文件...</translation>
    </message>
    <message>
        <source>PDF文件</source>
        <comment>SaveDialogSheetFilter</comment>
        <translation>PDF文件</translation>
    </message>
    <message>
        <source>红色 ★：剧情必需的道具（仅限金组），请务必持有</source>
        <comment>ItemClassStory</comment>
        <translation>红色 ★：剧情必需的道具（仅限金组），请务必持有</translation>
    </message>
</context>
</TS>
