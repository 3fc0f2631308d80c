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
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>没有语言“%1”；可用的语言有 %2。</translation>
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
</TS>
