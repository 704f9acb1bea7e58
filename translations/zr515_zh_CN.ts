<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelCsv</name>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>文件没有标题行</translation>
    </message>
    <message>
        <source>the column %1 is missing</source>
        <translation>缺少 %1 列</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a channel number 1-16</source>
        <translation>Location &quot;%1&quot; 不是 1-16 的信道号</translation>
    </message>
    <message>
        <source>Location %1 is already used on line %2</source>
        <translation>Location %1 已在第 %2 行使用</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>引号括起的字段没有结束</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a frequency in MHz</source>
        <translation>%1 &quot;%2&quot; 不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>%1 %2 MHz is not a whole multiple of 10 Hz</source>
        <translation>%1 %2 MHz 不是 10 Hz 的整数倍</translation>
    </message>
    <message>
        <source>TX %1 MHz is outside the band %2-%3 MHz</source>
        <translation>发射频率 %1 MHz 超出频段 %2-%3 MHz</translation>
    </message>
    <message>
        <source>RX %1 MHz is outside the band %2-%3 MHz</source>
        <translation>接收频率 %1 MHz 超出频段 %2-%3 MHz</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is not one of +, -, split or off</source>
        <translation>Duplex &quot;%1&quot; 不是 +、-、split 或 off 之一</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; is neither FM nor NFM</source>
        <translation>Mode &quot;%1&quot; 既不是 FM 也不是 NFM</translation>
    </message>
    <message>
        <source>Skip &quot;%1&quot; is neither empty nor S</source>
        <translation>Skip &quot;%1&quot; 既不是空也不是 S</translation>
    </message>
    <message>
        <source>Power &quot;%1&quot; is neither High, Low nor a wattage such as 5.0W</source>
        <translation>Power &quot;%1&quot; 既不是 High、Low，也不是 5.0W 这样的瓦数</translation>
    </message>
    <message>
        <source>Comment: busy-lock &quot;%1&quot; is not none, carrier or qt</source>
        <translation>Comment：busy-lock &quot;%1&quot; 不是 none、carrier 或 qt</translation>
    </message>
    <message>
        <source>Comment: scramble &quot;%1&quot; is not off or 1-8</source>
        <translation>Comment：scramble &quot;%1&quot; 不是 off 或 1-8</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a CTCSS tone the radio takes (67.0-254.1 Hz, at most one decimal)</source>
        <translation>%1 &quot;%2&quot; 不是本机可用的 CTCSS 亚音（67.0-254.1 Hz，最多一位小数）</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a DCS code the radio has</source>
        <translation>%1 &quot;%2&quot; 不是本机具有的 DCS 码</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity &quot;%1&quot; 不是由 N 或 R 组成的两个字母</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is not a cross mode the radio has</source>
        <translation>CrossMode &quot;%1&quot; 不是本机具有的交叉模式</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is not one of Tone, TSQL, DTCS or Cross</source>
        <translation>Tone &quot;%1&quot; 不是 Tone、TSQL、DTCS 或 Cross 之一</translation>
    </message>
</context>
<context>
    <name>ChannelExchangeCommands</name>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>信道列表(*.csv)</translation>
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
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
    <message>
        <source>%1 is not a channel list:</source>
        <translation>%1 不是信道列表：</translation>
    </message>
    <message>
        <source>%1 has problems:</source>
        <translation>%1 有以下问题：</translation>
    </message>
    <message>
        <source>No channel in it can be imported.</source>
        <translation>其中没有可以导入的信道。</translation>
    </message>
    <message>
        <source>Import the %1 good channels?</source>
        <translation>要导入其中 %1 个正确的信道吗？</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>导出信道</translation>
    </message>
    <message>
        <source>Print Channel Sheet</source>
        <translation>打印信道表</translation>
    </message>
</context>
<context>
    <name>ChannelSheet</name>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Band: %1</source>
        <translation>频段：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>ZR515 Channel Sheet</source>
        <translation>ZR515 信道表</translation>
    </message>
    <message>
        <source>Channel Information</source>
        <translation>信道信息</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>功能设定</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>键设定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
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
        <source>Busy Channel Lock-out</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>扰频</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不带值</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 需要一个值 (%2)</translation>
    </message>
    <message>
        <source>%1 may be given only once</source>
        <translation>%1 只能给出一次</translation>
    </message>
    <message>
        <source>missing %1 %2</source>
        <translation>缺少 %1 %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Reads, writes, verifies and compares ZR515 radios and data files.</source>
        <translation>读取、写入、校验和比较 ZR515 对讲机及数据文件。</translation>
    </message>
    <message>
        <source>Options for every command:</source>
        <translation>所有命令通用的选项：</translation>
    </message>
    <message>
        <source>language of the messages (default en)</source>
        <translation>信息的语言（默认 en）</translation>
    </message>
    <message>
        <source>print nothing but errors</source>
        <translation>只输出错误</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 differences found, 2 usage error, 3 file error, 4 radio error.</source>
        <translation>退出状态：0 成功，1 发现差异，2 用法错误，3 文件错误，4 对讲机错误。</translation>
    </message>
    <message>
        <source>--language needs a value (en or zh)</source>
        <translation>--language 需要一个值（en 或 zh）</translation>
    </message>
    <message>
        <source>unknown language %1: use en or zh</source>
        <translation>未知语言 %1：请用 en 或 zh</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>没有给出命令</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
    <message>
        <source>unknown format %1: use text or json</source>
        <translation>未知格式 %1：请用 text 或 json</translation>
    </message>
    <message>
        <source>Channel %1, %2</source>
        <translation>信道 %1，%2</translation>
    </message>
    <message>
        <source>(empty channel)</source>
        <translation>（空信道）</translation>
    </message>
    <message>
        <source>Function setup, %1</source>
        <translation>功能设定，%1</translation>
    </message>
    <message>
        <source>Key setting, %1</source>
        <translation>键设定，%1</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>（空白）</translation>
    </message>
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
        <source>Busy Lock</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>扰频</translation>
    </message>
    <message>
        <source>Scramble Type</source>
        <translation>扰频组别</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>偏移 %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a ZR515 data file (wrong header, or shorter than %2 bytes)</source>
        <translation>%1 不是 ZR515 数据文件（文件头不对，或短于 %2 字节）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Band: %1</source>
        <translation>频段：%1</translation>
    </message>
    <message>
        <source>Function Setup</source>
        <translation>功能设定</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>键设定</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>no serial port can be opened</source>
        <translation>没有可以打开的串口</translation>
    </message>
    <message>
        <source>%1: ZR515 radio, %2</source>
        <translation>%1：ZR515 对讲机，%2</translation>
    </message>
    <message>
        <source>%1: no radio answers</source>
        <translation>%1：没有对讲机应答</translation>
    </message>
    <message>
        <source>%1: read, saved to %2</source>
        <translation>%1：已读取，保存到 %2</translation>
    </message>
    <message>
        <source>port %1 is given twice</source>
        <translation>端口 %1 给出了两次</translation>
    </message>
    <message>
        <source>the new password has at most %1 characters</source>
        <translation>新密码最多 %1 个字符</translation>
    </message>
    <message>
        <source>the new password cannot hold the character %1</source>
        <translation>新密码不能包含字符 %1</translation>
    </message>
    <message>
        <source>%1: written and verified</source>
        <translation>%1：已写入并校验</translation>
    </message>
    <message>
        <source>%1: written</source>
        <translation>%1：已写入</translation>
    </message>
    <message>
        <source>%1: the radio matches %2</source>
        <translation>%1：对讲机与 %2 一致</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>回读中</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>写入中</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>读取中</translation>
    </message>
    <message>
        <source>check the cable, and that the radio is on</source>
        <translation>请检查连接线，以及对讲机是否已开机</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>the radio on %1 is %2 but the file is %3; nothing was written (--force-band writes anyway)</source>
        <translation>%1 上的对讲机是 %2，而文件是 %3；未写入任何数据（用 --force-band 仍可写入）</translation>
    </message>
    <message>
        <source>the transfer on %1 ended without success</source>
        <translation>%1 上的传输未成功结束</translation>
    </message>
    <message>
        <source>no answer on %1: %2</source>
        <translation>%1 没有应答：%2</translation>
    </message>
    <message>
        <source>the connection on %1 broke off at %2%: %3</source>
        <translation>%1 的连接在 %2% 时中断：%3</translation>
    </message>
    <message>
        <source>; the radio may now hold part of the new configuration, write it again</source>
        <translation>；对讲机现在可能只有部分新配置，请重新写入</translation>
    </message>
    <message>
        <source>%1: differences from the file (file -&gt; radio): %2</source>
        <translation>%1：与文件的差异（文件 -&gt; 对讲机）：%2</translation>
    </message>
    <message>
        <source>the radio on %1 does not hold what was written (differences: %2)</source>
        <translation>%1 上的对讲机内容与写入的不一致（差异：%2）</translation>
    </message>
    <message>
        <source>Exports and imports their channels as CSV and prints them on a PDF channel sheet.</source>
        <translation>以 CSV 格式导出和导入其信道，并把信道表打印为 PDF。</translation>
    </message>
    <message>
        <source>%1 is not a channel list; nothing was written</source>
        <translation>%1 不是信道列表；未写入任何文件</translation>
    </message>
    <message>
        <source>no channel of %1 can be imported; nothing was written</source>
        <translation>%1 中没有可以导入的信道；未写入任何文件</translation>
    </message>
    <message>
        <source>nothing was written; --skip-bad imports the %1 good channels</source>
        <translation>未写入任何文件；加 --skip-bad 可导入其中 %1 个正确的信道</translation>
    </message>
    <message>
        <source>%1 channels imported</source>
        <translation>已导入 %1 个信道</translation>
    </message>
    <message>
        <source>the channel sheet cannot be drawn without fonts</source>
        <translation>没有字体，无法绘制信道表</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>A temporary file could not be created beside it</source>
        <translation>无法在同一文件夹中创建临时文件</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>无法写入数据</translation>
    </message>
    <message>
        <source>The data could not be stored on the disk</source>
        <translation>无法将数据存入磁盘</translation>
    </message>
    <message>
        <source>The file could not be completed</source>
        <translation>无法完成文件</translation>
    </message>
    <message>
        <source>The data read back differs from the data written</source>
        <translation>读回的数据与写入的数据不一致</translation>
    </message>
    <message>
        <source>The written data could not be read back</source>
        <translation>无法读回已写入的数据</translation>
    </message>
    <message>
        <source>The old file could not be replaced</source>
        <translation>无法替换原有文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>拒绝访问</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>设备报告输入/输出错误</translation>
    </message>
    <message>
        <source>Cannot save the file %1:
%2.</source>
        <translation>无法保存文件 %1：
%2。</translation>
    </message>
    <message>
        <source>The existing file has not been changed.</source>
        <translation>原有文件未被改动。</translation>
    </message>
</context>
<context>
    <name>EditSteps</name>
    <message>
        <source>Channel %1 RX Frequency</source>
        <translation>信道 %1 接收频率</translation>
    </message>
    <message>
        <source>Channel %1 TX Frequency</source>
        <translation>信道 %1 发射频率</translation>
    </message>
    <message>
        <source>Channel %1 Decode</source>
        <translation>信道 %1 解码</translation>
    </message>
    <message>
        <source>Channel %1 Encode</source>
        <translation>信道 %1 编码</translation>
    </message>
    <message>
        <source>Channel %1 Tx Power</source>
        <translation>信道 %1 发射功率</translation>
    </message>
    <message>
        <source>Channel %1 Channel Spacing</source>
        <translation>信道 %1 宽/窄带</translation>
    </message>
    <message>
        <source>Channel %1 Scan Add</source>
        <translation>信道 %1 扫描添加</translation>
    </message>
    <message>
        <source>Channel %1 Busy Channel Lock-out</source>
        <translation>信道 %1 繁忙锁定</translation>
    </message>
    <message>
        <source>Channel %1 Scramble</source>
        <translation>信道 %1 扰频</translation>
    </message>
    <message>
        <source>Channel %1 Scramble Type</source>
        <translation>信道 %1 扰频组别</translation>
    </message>
    <message>
        <source>Insert Channel %1</source>
        <translation>插入信道 %1</translation>
    </message>
    <message>
        <source>Delete Channel %1</source>
        <translation>删除信道 %1</translation>
    </message>
    <message>
        <source>Copy Channel %1 to %2</source>
        <translation>复制信道 %1 到 %2</translation>
    </message>
    <message>
        <source>Frequency Copy Channel %1</source>
        <translation>频率复制 信道 %1</translation>
    </message>
    <message>
        <source>QT/DQT Copy Channel %1</source>
        <translation>QT/DQT复制 信道 %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large to be a channel list.</source>
        <translation>%1 太大，不是信道列表。</translation>
    </message>
</context>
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
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的修改？</translation>
    </message>
</context>
<context>
    <name>FunctionSettings</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <source>Battry Save</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Scramble Enable</source>
        <translation>扰频激活</translation>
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
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>PF1</source>
        <translation>PF1</translation>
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
        <source>Add your user to the group &quot;%1&quot; (for example: sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>请将您的用户加入 &quot;%1&quot; 组（例如：sudo usermod -aG %1 $USER），然后注销并重新登录。</translation>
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
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>它是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>它是命名管道，不是文件。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>它是设备，不是文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>它是套接字，不是文件。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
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
    <name>zr515::Document</name>
    <message>
        <source>Read From Radio</source>
        <translation>从对讲机读出数据</translation>
    </message>
    <message>
        <source>Model Change</source>
        <translation>更改机型</translation>
    </message>
    <message>
        <source>Restore Unsaved Work</source>
        <translation>恢复未保存的工作</translation>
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
        <source>The help page &quot;%1&quot; is not available.</source>
        <translation>找不到帮助页面&quot;%1&quot;。</translation>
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
    <message>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Open &amp;Backup...</source>
        <translation>打开备份(&amp;B)...</translation>
    </message>
    <message>
        <source>The file %1 is no longer there.</source>
        <translation>文件 %1 已不存在。</translation>
    </message>
    <message>
        <source>&amp;Import Channels…</source>
        <translation>导入信道(&amp;I)…</translation>
    </message>
    <message>
        <source>E&amp;xport Channels…</source>
        <translation>导出信道(&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Print Channel Sheet…</source>
        <translation>打印信道表(&amp;P)…</translation>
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
    <name>zr515::QtPrompter</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
</context>
<context>
    <name>zr515::RecoveryKeeper</name>
    <message>
        <source>Restore unsaved work from %1?</source>
        <translation>是否恢复 %1 未保存的工作？</translation>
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
