<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>“%1”，不是 APRS 符号</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>固定位置（虚拟 GPS %1）：%2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  不是 APRS 位置：%1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  度：%1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  度分：%1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>  模糊度：最后 %1 位数字为空格；位置取其留空区域的西南角
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translatorcomment>Maidenhead locator; hams also say 网格坐标 or 梅登黑德网格: unsure which is more usual.</translatorcomment>
        <translation>  网格定位：%1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  符号：%1
</translation>
    </message>
    <message>
        <source>  PHG: %1
</source>
        <translation>  PHG：%1
</translation>
    </message>
    <message>
        <source>  Takes messages (=)
</source>
        <translatorcomment>APRS messaging capability (= symbol); 支持消息 would also do.</translatorcomment>
        <translation>  接收消息（=）
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  不接收消息（!）
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>符号：%1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>建议：%1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>请在 15 秒内重启 RQ817......</translation>
    </message>
</context>
<context>
    <name>Ctl</name>
    <message>
        <source>Configures the RQ817 APRS tracker over its serial cable, as rq817-config does.

Commands:
  ports               the ports COM1 to COM16, their devices, and whether they can be
                      used now
  read [-o FILE]      reads the tracker&apos;s settings into a settings file (to standard
                      output without -o); restart the tracker when asked; every
                      read is kept in the backups folder too
  write FILE [--set NAME=VALUE]... [--verify]
                      writes the settings of a file to the tracker (about 5 seconds),
                      changed as set would change them; the file stays as it is; with
                      --verify, reads the tracker back and compares afterwards
  verify FILE         reads the tracker and compares what it holds with a file, value
                      by value; writes nothing
  defaults [-o FILE]  the factory settings as a settings file
  show FILE           the settings of a file as a table, then the symbol by name, the
                      fixed position decoded and advice on the APRS conventions
  set FILE NAME=VALUE... [-o OUT]
                      changes settings of a file, checked as the window checks them,
                      and writes it whole over itself (or to OUT). NAME is a field as
                      the file names it, in any case, or Position=LAT,LON (as
                      30.5833,114.2833 or 30 35.00N 114 17.00E), Locator=JO62qm or
                      Symbol=/&gt; (or a name, as car); check boxes take on or off
  diff FILE1 FILE2    the settings that differ between two files
  symbols [WORDS...]  the APRS symbols (table and code, name, suggested SSID), or
                      those whose name or code matches every word
  fields              the names set and --set take, with the values each takes
  recent              the settings files opened or saved last, newest first (the
                      window&apos;s Open menu lists the same)

read, write and verify use the port given with --port, else the port used last.</source>
        <translatorcomment>tracker: 追踪器 throughout (as for APRS 追踪器); sellers also say 定位器 or 信标机: unsure which Chinese hams prefer.</translatorcomment>
        <translation>通过串口线配置 RQ817 APRS 追踪器，功能与 rq817-config 相同。

命令：
  ports               COM1 至 COM16 各端口、对应的设备，以及现在能否使用
  read [-o FILE]      将追踪器的设置读入设置文件（不带 -o 时输出到标准输出）；
                      按提示重启追踪器；每次读取的结果也会保存在备份文件夹中
  write FILE [--set NAME=VALUE]... [--verify]
                      将文件中的设置写入追踪器（约 5 秒），并按 set 的方式修改；
                      文件本身保持不变；带 --verify 时，写入后读回追踪器并比较
  verify FILE         读取追踪器，并将其中的设置与文件逐项比较；不写入任何内容
  defaults [-o FILE]  以设置文件形式给出出厂设置
  show FILE           以表格显示文件中的设置，然后给出符号名称、解码后的固定位置，
                      以及关于 APRS 惯例的建议
  set FILE NAME=VALUE... [-o OUT]
                      修改文件中的设置（按窗口的规则检查），并将其完整写回原文件
                      （或写入 OUT）。NAME 是文件中的字段名，不区分大小写；
                      也可以是 Position=纬度,经度（如 30.5833,114.2833 或
                      30 35.00N 114 17.00E）、Locator=JO62qm 或 Symbol=/&gt;（或符号
                      名称，如 car）；复选框取值 on 或 off
  diff FILE1 FILE2    两个文件之间不同的设置
  symbols [WORDS...]  APRS 符号（符号表和代码、名称、建议的 SSID），或名称或代码
                      与所有词都匹配的符号
  fields              set 和 --set 接受的字段名，以及每个字段可取的值
  recent              最近打开或保存的设置文件，最新的在前（与窗口的“打开”菜单
                      所列相同）

read、write 和 verify 使用 --port 指定的端口，否则使用上次使用的端口。</translation>
    </message>
    <message>
        <source>Exit status:
  0    success
  1    diff: the files differ; symbols: no symbol matches the words
  2    the command line is wrong, or set names no field
  3    a settings file cannot be read (also: its name is not UTF-8), is
       malformed, or cannot be written; or standard output cannot be
       written
  4    write, set: a value fails its check; nothing was sent or changed
  5    the port cannot be opened for a reason other than those of 8 to
       10, or was lost or stalled
  6    read, verify: the tracker did not answer, or its reply was
       incomplete
  7    write: the tracker did not acknowledge
  8    the port&apos;s device may not be used by this user (permission denied)
  9    the port is in use by another program
  10   no such port: no device is entered for it, or its path reaches
       no serial device
  11   verify, write --verify: the tracker holds a value other than the
       one written
  129  SIGHUP (its terminal closed) stopped a read or a write; the port
       is closed
  130  Ctrl+C (SIGINT) stopped a read or a write; the port is closed
  143  SIGTERM stopped a read or a write; the port is closed
</source>
        <translation>退出状态：
  0    成功
  1    diff：文件不同；symbols：没有与这些词匹配的符号
  2    命令行有误，或 set 指定的字段不存在
  3    设置文件无法读取（包括文件名不是 UTF-8）、格式错误或无法写入；
       或标准输出无法写入
  4    write、set：某个值未通过检查；未发送或修改任何内容
  5    端口因 8 至 10 以外的原因无法打开，或连接丢失、停滞
  6    read、verify：追踪器没有应答，或应答不完整
  7    write：追踪器没有确认
  8    当前用户无权使用该端口的设备（权限被拒绝）
  9    端口正被其他程序占用
  10   没有该端口：未为其登记设备，或其路径不指向串口设备
  11   verify、write --verify：追踪器中的值与写入的值不同
  129  SIGHUP（其终端已关闭）中止了读取或写入；端口已关闭
  130  Ctrl+C（SIGINT）中止了读取或写入；端口已关闭
  143  SIGTERM 中止了读取或写入；端口已关闭
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>未能记入最近使用的文件：%1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>设置未输出：%1。</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>已中断：读取已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>未保存备份：%1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>读取本身已成功，但没有保存其副本。</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>读取本身已成功，并已保存为 %1。</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>已中断：校验已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>已中断：写入已停止，端口已关闭。</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的符号。</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 已不存在；已从列表中删除。</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>请参阅 %1 --help。</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>未指定端口，之前也未使用过端口：请用 --port 指定 COMn 或设备路径（%1 ports 会列出各端口）。</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 为“%2”；端口应为 %3 至 %4，或设备路径，如 /dev/ttyUSB0。</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>上次使用的端口</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>文件名 %1 不是有效的 UTF-8；请重命名该文件。</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>设备路径 %1 不是有效的 UTF-8；请使用其 COMn 名称（%2 ports 会列出）。</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>上述命令之一，及其文件。</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read、write、verify：端口，COM1 至 COM16，或设备路径，如 /dev/ttyUSB0。不指定时使用上次使用的端口。</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read、defaults：要写入的设置文件，代替标准输出；
set：要写入的文件，代替被修改的文件。</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write：对文件设置的修改，格式同 set；可重复使用。</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write：追踪器确认后将其读回（按提示重启追踪器），
并将其中的设置与写入的设置比较。</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>消息和帮助的语言：%1。
不指定时使用在 rq817-config 中选择的语言，
否则使用系统语言。</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>请给出一个命令。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>“%1”不是命令。</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>用法：%1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 不使用端口。</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 不写入文件。</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 不接受 --set；修改文件请用 set。</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>只有 write 接受 --verify。</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>固定位置的纬度和经度，如 30.5833,114.2833 或 &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>固定位置取梅登黑德网格的中心，如 JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>符号，用符号表和代码（/&gt;）或名称（car）表示</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>仅限中国</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>高海拔</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>信道忙检测</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>频率 收发 亚音</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>智能信标</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>中继路径</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character</translatorcomment>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT延时ms</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>地图纠偏</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 启用</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90分钟关机</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>等待信道空闲</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>启用数字中继</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>别名</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>状态文本</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>发射模式</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>间隔时间(秒)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>虚拟GPS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>收发</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>亚音</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translatorcomment>Smart beaconing: the speed below which the slow rate applies</translatorcomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>慢速间隔</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>快速间隔</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>转弯斜率</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>转弯角度</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>转弯时间</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>虚拟GPS位置</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>RQ817 设置 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>没有语言“%1”；可用的语言有 %2。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言 (Language)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>未找到串口。请插上追踪器的连接线，或在 %1 的 [Ports] 段中登记其设备。
</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>最多指定一个设置文件；参见 rq817-config --help</translation>
    </message>
    <message>
        <source>Usage: rq817-config [--help] [--version] [--lang LANGUAGE] [FILE]

Configures the RQ817 APRS tracker over its serial cable: pick the port, click
Read Config and restart the tracker, change what you need, click Write Config.

  FILE       a settings file to show at start, ready for Write Config
  --help     show this text and exit
  --version  show the program&apos;s version and exit
  --lang     the language to speak (en, de, es, ja, pt_BR, ru, zh_CN), remembered
             from the window&apos;s Language menu otherwise

rq817ctl does the same from the command line; rq817-sim is a stand-in tracker
on a pseudo-terminal for trying either without one.
</source>
        <translation>用法：rq817-config [--help] [--version] [--lang 语言] [文件]

通过串口线配置 RQ817 APRS 追踪器：选择端口，点击“读取配置”并重启追踪器，
修改所需内容，再点击“写入配置”。

  文件       启动时显示的设置文件，可直接“写入配置”
  --help     显示本说明并退出
  --version  显示程序版本并退出
  --lang     使用的语言（en、de、es、ja、pt_BR、ru、zh_CN）；不指定时使用
             窗口“语言”菜单中记住的选择

rq817ctl 在命令行中完成同样的工作；rq817-sim 是伪终端上的模拟追踪器，
没有真机也能试用两者。
</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation>%1 未被修改。</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>追踪器版本：%1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>保存程序：%1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>保存时间：%1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>写入失败</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>载入默认值</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>显示文件中保存的设置 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>保存文件...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>将显示的设置保存到文件 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>通信记录...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>线缆上双向传输的内容 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>语言选择未能保存，下次启动不会沿用：%1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>。未能记入最近使用的文件：%1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>最近使用的设置文件 (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>尚未打开或保存任何文件</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 已不存在，已从列表中移除。</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>位置...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>由坐标或网格定位码生成虚拟 GPS 位置 (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>智能信标曲线...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>从追踪器读回并与已写入的值比较 (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>校验需等待正在进行的读取或写入结束。</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>“图标”框只能是 / 或 \，无法在那里设置叠加字符；固定位置文本可以带叠加字符。</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>“图标”和“叠加”框未指定任何 APRS 图标。</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>图标：%1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>，通常不带 SSID</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>，通常使用 SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (另有 %1 条：指向此处查看全部)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (另有 %1 条)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>按名称选择图标...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>APRS 频率</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>选择图标...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 按名称选择其他图标 (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

点击转到“%2”框。</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>退出需等待写入结束。</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>关闭需等待写入结束。</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (已保存为 %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (未保存备份：%1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (未保存备份)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>刚插入：%1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 刚刚插入</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>显示的设置已被手动修改，既未写入也未保存。要替换它们吗？</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>显示的设置已被手动修改，既未写入也未保存。要放弃它们吗？</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>无：精确到百分之一分</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 位：精确到十分之一分</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 位：精确到 1 分</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 位：精确到 10 分</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 位：精确到 1 度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>网格定位</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>纬度(&amp;A):</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>经度(&amp;O):</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>网格定位(&amp;C):</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>十进制度数（30.5833, -70.25）或度分（30 35.00 N, 114 17.00 E）；或 4、6、8 位的梅登黑德网格定位码（OM70do），位置取其中心。</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>局部地图</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>图标与文本</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>符号表或叠加字符</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>图标代码</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>选择(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>图标(&amp;S):</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>接收消息(&amp;M)（文本以 = 开头）</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>模糊度(&amp;B):</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>功率、高度、增益</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>发送 PHG 扩展(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>功率(&amp;P):</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>高度单位</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>平均地面以上高度(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>增益(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D):</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>位置文本</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>位置框中的“%1”不是位置：%2 修改任一字段即生成新的位置。</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/（主表）、\（备用表）或叠加字符 0 到 9、A 到 Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>缺少符号表：请填写 %1。</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>缺少图标代码：请填写 ! 到 ~ 之间的一个字符。</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>符号表“%1”不是 %2 之一。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>图标代码“%1”不是 ! 到 ~ 之间的字符。</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>以 %1 发送：%2。</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>无 PHG 扩展：文本以图标结尾。</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>文本将有 %1 个字符；位置框最多容纳 %2 个。</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>速度（按追踪器的计数）</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>信标间隔</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>间隔（按追踪器的计数）</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>触发信标的航向变化</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>智能信标曲线</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>速度不高于 %2 时每 %1 发一次信标，不低于 %4 时每 %3 发一次，两者之间每 %3 × %4 / 速度 发一次（速度和时间按追踪器的计数）。航向变化超过 %5° + %6 / 速度 时转弯也会发一次，但最多每 %7 一次；超过 180° 则转弯不会触发。</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> 当前发射模式 %1 不按这些值发信标。</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>选择 APRS 图标</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>输入名称或代码，例如 car 或 /k</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>搜索图标</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S):</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>APRS 图标</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加字符</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>叠加字符(&amp;O) (0-9, A-Z):</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>没有与“%1”匹配的图标。</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 个图标</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>1 个图标匹配</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>%1 个图标匹配</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>只有备用符号表（\）的图标可带叠加字符。</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>端口通信</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>已写入的值与追踪器中的值</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>上次校验未能读取追踪器；以下是再前一次校验的值。</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>，网格 %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>世界地图</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>点击将位置放在该处</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>已标记：%1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>未标记位置</translation>
    </message>
</context>
</TS>
