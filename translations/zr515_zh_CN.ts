<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileCommands</name>
    <message>
        <source>Radio data file(*.rdat)</source>
        <translation>对讲机数据文件(*.rdat)</translation>
    </message>
    <message>
        <source>All file(*.*)</source>
        <translation>所有文件(*.*)</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知原因导致操作失败！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Do you want to cover current data?</source>
        <translation>覆盖当前数据？</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>无法读取文件 %1：
%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error file！</source>
        <translation>错误的文件！</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2</source>
        <translation>无法保存文件 %1：
%2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>None</source>
        <comment>busy channel lock-out</comment>
        <translation>关</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>载波</translation>
    </message>
    <message>
        <source>12.5K(Narrow)</source>
        <translation>12.5K(窄带)</translation>
    </message>
    <message>
        <source>25K(Wide)</source>
        <translation>25K(宽带)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no CTCSS/DCS tone</comment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>Add your user to the group "%1" (for example: sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>请将您的用户加入 "%1" 组（例如：sudo usermod -aG %1 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Close that program, then try again.</source>
        <translation>请关闭该程序，然后重试。</translation>
    </message>
    <message>
        <source>The serial port %1 is in use by another program.</source>
        <translation>串口 %1 正被其他程序占用。</translation>
    </message>
    <message>
        <source>You have no permission to use the serial port %1.</source>
        <translation>您没有使用串口 %1 的权限。</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <source>Port %1</source>
        <comment>numbered port</comment>
        <translation>通信端口%1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <comment>device name</comment>
        <translation>通信端口 %1</translation>
    </message>
</context>
<context>
    <name>zr515::ChannelTableModel</name>
    <message>
        <source>CH</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>CTCSS/DCS Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>CTCSS/DCS Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Tx Power</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>Channel Spacing</source>
        <translation>宽/窄带</translation>
    </message>
    <message>
        <source>Scan Add</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Frequency is out of range!</source>
        <translation>频率超出范围！</translation>
    </message>
</context>
<context>
    <name>zr515::FormChannelCopy</name>
    <message>
        <source>Copy Channel</source>
        <translation>信道复制</translation>
    </message>
    <message>
        <source>Channel               To Channel</source>
        <translation>信道                   到信道</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>zr515::FormChannelEdit</name>
    <message>
        <source>Channel Edit</source>
        <translation>信道信息</translation>
    </message>
    <message>
        <source>Scan Add</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>Scramble On</source>
        <translation>扰频开启</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>CTCSS/DCS Decode</source>
        <translation>CTCSS/DCS解码</translation>
    </message>
    <message>
        <source>CTCSS/DCS Encode</source>
        <translation>CTCSS/DCS编码</translation>
    </message>
    <message>
        <source>Tx Power</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>Channel Spacing</source>
        <translation>宽/窄带</translation>
    </message>
    <message>
        <source>Busy Channel Lock-out</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>Scramble Type</source>
        <translation>扰频组别</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Frequency is out of range!</source>
        <translation>频率超出范围！</translation>
    </message>
</context>
<context>
    <name>zr515::FormChannelInformation</name>
    <message>
        <source>Channel Information</source>
        <translation>信道信息</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>zr515::FormComPort</name>
    <message>
        <source>Set COM</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>No serial port can be opened.</source>
        <translation>没有可以打开的串口。</translation>
    </message>
    <message>
        <source>Connect the programming cable and check that its driver is installed.</source>
        <translation>请连接编程线，并确认其驱动程序已安装。</translation>
    </message>
    <message>
        <source>No permission to use: %1.</source>
        <translation>没有使用权限：%1。</translation>
    </message>
    <message>
        <source>In use by another program: %1.</source>
        <translation>正被其他程序占用：%1。</translation>
    </message>
</context>
<context>
    <name>zr515::FormFrequencyCopy</name>
    <message>
        <source>Frequency Copy</source>
        <translation>频率复制</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Frequency is out of range!</source>
        <translation>频率超出范围！</translation>
    </message>
</context>
<context>
    <name>zr515::FormKeySetting</name>
    <message>
        <source>Key Setting</source>
        <translation>键设定</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
</context>
<context>
    <name>zr515::FormLanguage</name>
    <message>
        <source>Set Language</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Language Select</source>
        <translation>语言选择</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>zr515::FormModelInformation</name>
    <message>
        <source>Model Information</source>
        <translation>机型信息</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>机型类型</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Frequency data will be cleared</source>
        <translation>频率数据将被清除</translation>
    </message>
</context>
<context>
    <name>zr515::FormOption</name>
    <message>
        <source>Function Setup</source>
        <translation>功能设定</translation>
    </message>
    <message>
        <source>Time Out Timer(TOT)[s]</source>
        <translation>超时定时器(TOT)[秒]</translation>
    </message>
    <message>
        <source>TOT Warning Time[s]</source>
        <translation>超时定时器预警[秒]</translation>
    </message>
    <message>
        <source>Squelch Level</source>
        <translation>静噪等级</translation>
    </message>
    <message>
        <source>Voice Prompt</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>VOX Setting</source>
        <translation>声控设置</translation>
    </message>
    <message>
        <source>VOX Function</source>
        <translation>声控功能</translation>
    </message>
    <message>
        <source>VOX Level</source>
        <translation>声控等级</translation>
    </message>
    <message>
        <source>Battry Save</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Scramble Enable</source>
        <translation>扰频激活</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
</context>
<context>
    <name>zr515::FormProcess</name>
    <message>
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>Write data from radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Write data into radio</source>
        <translation>往对讲机写入数据</translation>
    </message>
    <message>
        <source>Read Data OK</source>
        <translation>读频成功</translation>
    </message>
    <message>
        <source>Write Data OK</source>
        <translation>写频成功</translation>
    </message>
</context>
<context>
    <name>zr515::FormQtDqtCopy</name>
    <message>
        <source>QT/DQT Copy</source>
        <translation>亚音复制</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>接收亚音频</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>发射亚音频</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>zr515::HelpBrowser</name>
    <message>
        <source>ZR515 Help</source>
        <translation>ZR515 帮助</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>前进(&amp;F) &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>找不到页面</translation>
    </message>
    <message>
        <source>The help page "%1" is not available.</source>
        <translation>找不到帮助页面"%1"。</translation>
    </message>
    <message>
        <source>Go to the contents</source>
        <translation>转到目录</translation>
    </message>
</context>
<context>
    <name>zr515::MDIFormMain</name>
    <message>
        <source>ZR515[%1: %2 - %3 MHz] [FileName:%4]</source>
        <translation>ZR515[%1: %2 - %3 MHz] [文件名:%4]</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>信道信息(C)</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>功能设定(F)</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>键设置(K)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>机型(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Model Information</source>
        <translation>机型信息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>信道信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Function Setup</source>
        <translation>功能设定(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Key Setting</source>
        <translation>键设置(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Read From Radio</source>
        <translation>从对讲机读出数据(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write To Radio</source>
        <translation>向对讲机写入数据(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Com</source>
        <translation>串口设置(&amp;C)</translation>
    </message>
    <message>
        <source>Set &amp;Language</source>
        <translation>语言设置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>树视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>关闭所有窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于ZR515(&amp;A)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Set Com</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>zr515::ProgrammingProtocol</name>
    <message>
        <source>Please reselect COM port!</source>
        <translation>请重新选择端口！</translation>
    </message>
    <message>
        <source>Frequency band is different,Overwrite?</source>
        <translation>与机器频段不同,是否覆盖？</translation>
    </message>
    <message>
        <source>Complete:</source>
        <translation>完成进度:</translation>
    </message>
    <message>
        <source>Check connection!Retry or cancel?</source>
        <translation>检测连接！重试或取消？</translation>
    </message>
</context>
<context>
    <name>zr515::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>program software is used for ZR515二代</source>
        <translation>编程软件用于 ZR515机型</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Check the settings in the radio before use and transmit only on frequencies you are licensed for.</source>
        <translation>This program is provided as is, without warranty of any kind. Check the settings in the radio before use and transmit only on frequencies you are licensed for.</translation>
    </message>
</context>
</TS>
