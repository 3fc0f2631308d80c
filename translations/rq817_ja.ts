<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>「%1」、APRS シンボルではありません</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>固定位置（Virtual GPS %1）：%2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  APRS の位置ではありません：%1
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
        <translation>  度・分：%1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>  あいまい化：末尾 %1 桁が空白です。位置はその桁が残す範囲の南西の角です
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translatorcomment>Maidenhead locator; JA hams also say GL (グリッドロケーター).</translatorcomment>
        <translation>  グリッドロケーター：%1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  シンボル：%1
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
        <translation>  メッセージ受信可（=）
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  メッセージ受信不可（!）
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>シンボル：%1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>助言：%1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>15 秒以内に RQ817 を再起動してください......</translation>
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
        <translation>RQ817 APRS トラッカーをシリアルケーブル経由で設定します（rq817-config と同じ）。

コマンド：
  ports               ポート COM1〜COM16、そのデバイス、いま使えるかどうか
  read [-o FILE]      トラッカーの設定を設定ファイルに読み込みます（-o なしでは
                      標準出力へ）。求められたらトラッカーを再起動してください。
                      読み込みは毎回バックアップフォルダーにも保存されます
  write FILE [--set NAME=VALUE]... [--verify]
                      ファイルの設定をトラッカーに書き込みます（約 5 秒）。set と
                      同じように変更を加えます。ファイル自体は変わりません。
                      --verify を付けると、書き込み後にトラッカーを読み戻して
                      比較します
  verify FILE         トラッカーを読み込み、その内容をファイルと値ごとに比較します。
                      何も書き込みません
  defaults [-o FILE]  工場出荷時の設定を設定ファイルとして出力します
  show FILE           ファイルの設定を表で示し、続いてシンボル名、解読した固定位置、
                      APRS の慣例に関する助言を示します
  set FILE NAME=VALUE... [-o OUT]
                      ファイルの設定を変更し（ウィンドウと同じ検査を行います）、
                      ファイル全体をそれ自身に（または OUT に）書き込みます。NAME は
                      ファイル内のフィールド名（大文字小文字を区別しません）、または
                      Position=緯度,経度（30.5833,114.2833 や 30 35.00N 114 17.00E
                      など）、Locator=JO62qm、Symbol=/&gt;（または car などの名前）です。
                      チェックボックスは on または off を取ります
  diff FILE1 FILE2    二つのファイルで異なる設定
  symbols [WORDS...]  APRS シンボル（テーブルとコード、名前、推奨 SSID）、または
                      名前かコードがすべての語に合うシンボル
  fields              set と --set が受け付ける名前と、それぞれが取る値
  recent              最近開いた、または保存した設定ファイル（新しい順。
                      ウィンドウの「開く」メニューと同じ一覧）

read、write、verify は --port で指定したポートを、なければ前回使ったポートを使います。</translation>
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
        <translation>終了ステータス：
  0    成功
  1    diff：ファイルが異なる。symbols：語に合うシンボルがない
  2    コマンドラインが誤っている、または set が存在しないフィールドを指定した
  3    設定ファイルを読めない（名前が UTF-8 でない場合も含む）、形式が
       正しくない、または書き込めない。あるいは標準出力に書き込めない
  4    write、set：値が検査に通らなかった。何も送信・変更していない
  5    8〜10 以外の理由でポートを開けない、またはポートが失われたか停止した
  6    read、verify：トラッカーが応答しない、または応答が不完全
  7    write：トラッカーが確認応答しなかった
  8    このユーザーはポートのデバイスを使用できない（アクセス拒否）
  9    ポートが他のプログラムに使用されている
  10   そのポートはない：デバイスが登録されていない、またはそのパスが
       シリアルデバイスを指していない
  11   verify、write --verify：トラッカーの値が書き込んだ値と異なる
  129  SIGHUP（端末が閉じられた）で読み込みまたは書き込みを中止した。
       ポートは閉じている
  130  Ctrl+C（SIGINT）で読み込みまたは書き込みを中止した。ポートは閉じている
  143  SIGTERM で読み込みまたは書き込みを中止した。ポートは閉じている
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>最近使ったファイルに記録できませんでした：%1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>設定を出力しませんでした：%1。</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>中断：読み込みを中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>バックアップを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>読み込み自体は成功しましたが、その写しは保存されていません。</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>読み込み自体は成功し、%1 として保存されています。</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>中断：照合を中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>中断：書き込みを中止し、ポートを閉じました。</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>「%1」に合うシンボルはありません。</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 はもうありません。一覧から外します。</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>%1 --help を参照してください。</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>ポートが指定されておらず、以前に使ったポートもありません：--port で COMn かデバイスパスを指定してください（%1 ports でポートを一覧できます）。</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 が「%2」です。ポートは %3〜%4 か、/dev/ttyUSB0 のようなデバイスパスです。</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>前回使ったポート</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>標準出力に書き込めませんでした：%1。</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>ファイル名 %1 は正しい UTF-8 ではありません。ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>デバイスパス %1 は正しい UTF-8 ではありません。その COMn 名を使ってください（%2 ports で一覧できます）。</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>上記のコマンドのいずれかと、そのファイル。</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read、write、verify：ポート。COM1〜COM16 か、/dev/ttyUSB0 のようなデバイスパス。省略時は前回使ったポート。</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read、defaults：標準出力の代わりに書き込む
設定ファイル。set：変更するファイルの代わりに
書き込むファイル。</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write：ファイルの設定への変更（set と同じ形式）。
繰り返し指定できます。</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write：トラッカーが確認応答したら読み戻し
（求められたら再起動してください）、
その内容を書き込んだ内容と比較します。</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>メッセージとヘルプの言語：%1。
省略時は rq817-config で選んだ言語、
なければシステムの言語。</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>コマンドを指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>「%1」はコマンドではありません。</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>使い方：%1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 はポートを使いません。</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 はファイルを書き込みません。</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 は --set を取りません。ファイルを変更するのは set です。</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>--verify を取るのは write だけです。</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>固定位置の緯度と経度（30.5833,114.2833 や &quot;30 35.00N 114 17.00E&quot; など）</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>メイデンヘッド・グリッドロケーターの中心を固定位置とする（JO62qm など）</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>シンボル。テーブルとコード（/&gt;）または名前（car）で指定</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>中国専用</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ビープ</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>自動オフ</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>高高度</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>ビジー制御</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>デジピータ</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>周波数 送受信 トーン</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>スマートビーコン</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>呼出符号</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>中継経路</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character</translatorcomment>
        <translation>重ね文字</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT遅延ms</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>地図補正</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 有効</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>90分で電源オフ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>受信空き待ち</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>デジピータ有効</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>別名</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>送信モード</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>間隔(秒)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>仮想GPS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>送受信</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translatorcomment>Smart beaconing: the speed below which the slow rate applies</translatorcomment>
        <translation>低速</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>低速間隔</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>高速間隔</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>旋回傾斜</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>旋回角度</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>旋回時間</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>仮想GPSの位置</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>RQ817 設定 (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>言語「%1」はありません。使える言語は %2 です。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語 (Language)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>使用可</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>シリアルポートが見つかりません。トラッカーのケーブルを接続するか、%1 の [Ports] セクションにそのデバイスを登録してください。
</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>設定ファイルは1つまでです。rq817-config --help を参照してください</translation>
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
        <translation>使い方: rq817-config [--help] [--version] [--lang 言語] [ファイル]

シリアルケーブルで RQ817 APRS トラッカーを設定します。ポートを選び、
「設定読込」を押してトラッカーを再起動し、必要な所を変えて「設定書込」を押します。

  ファイル   起動時に表示する設定ファイル (そのまま書き込めます)
  --help     この説明を表示して終了
  --version  プログラムのバージョンを表示して終了
  --lang     使う言語 (en, de, es, ja, pt_BR, ru, zh_CN)。指定しなければ
             ウィンドウの「言語」メニューで選んだもの

rq817ctl はコマンドラインで同じことをします。rq817-sim は疑似端末上の
代わりのトラッカーで、実機なしで両方を試せます。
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
        <translation>%1 は変更されていません。</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>何も送信していません。</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>トラッカーのバージョン：%1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>保存したプログラム：%1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>保存日時：%1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>書き込んだ値</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>初期値読込</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>設定読込</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>設定書込</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>ファイルに保存した設定を表示 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>表示中の設定をファイルに保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>通信...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>ケーブルを双方向に流れる内容 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>言語の選択を次回起動用に保存できません: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>。最近使ったファイルに記録できません: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>最近使った設定ファイル (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>まだ開いたり保存したりしたファイルはありません</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 はもうありません。一覧から外します。</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>位置...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>座標またはグリッドロケーターから仮想 GPS の位置を作成 (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>スマートビーコンのグラフ...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>トラッカーを読み戻し、書き込んだ値と比較 (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>照合は実行中の読み込みまたは書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>シンボル欄は / か \ のみのため重ね文字を設定できません。固定位置のテキストなら設定できます。</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>シンボル欄と重ね文字欄が APRS シンボルを示していません。</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>シンボル: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>、通常 SSID なし</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>、通常 SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (他 %1 件: ここを指すと全部読めます)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (他 %1 件)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>名前でシンボルを選択...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>シンボルを選択</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>APRS 周波数</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>シンボルを選択...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 名前で別のシンボルを選択 (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

クリックすると「%2」欄へ移動します。</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>終了は書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>閉じる操作は書き込みが終わるまで待ちます。</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (%1 として保存)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (バックアップなし: %1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (バックアップなし)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>接続直後: %1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 が接続されました</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>表示中の設定は手で変更され、書き込みも保存もされていません。置き換えますか?</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>表示中の設定は手で変更され、書き込みも保存もされていません。破棄しますか?</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>なし: 1/100 分まで</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 桁: 1/10 分まで</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 桁: 1 分まで</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 桁: 10 分まで</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 桁: 1 度まで</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>グリッドロケーター</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>緯度(&amp;A):</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>経度(&amp;O):</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>ロケーター(&amp;C):</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>10 進の度 (30.5833, -70.25)、度と分 (30 35.00 N, 114 17.00 E)、または 4・6・8 文字のグリッドロケーター (OM70do)。ロケーターではその中心を位置とします。</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>拡大地図</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>シンボルとテキスト</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>シンボルテーブルまたは重ね文字</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>シンボルコード</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>選択(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>シンボル(&amp;S):</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>メッセージを受ける(&amp;M) (テキストは = で始まる)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>あいまいさ(&amp;B):</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>出力・高さ・利得</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>送信する (PHG 拡張)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>出力(&amp;P):</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>高さの単位</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>平均地表からの高さ(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>利得(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>方向(&amp;D):</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>位置テキスト</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>位置欄の「%1」は位置ではありません: %2 欄を変更すると新しい位置になります。</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/ (プライマリ)、\ (代替)、または重ね文字 0〜9、A〜Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>シンボルテーブルがありません: %1 を指定してください。</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>シンボルコードがありません: ! から ~ の 1 文字を指定してください。</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>シンボルテーブル「%1」は %2 のいずれでもありません。</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>シンボルコード「%1」は ! から ~ の文字ではありません。</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>%1 として送信: %2。</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>PHG 拡張なし: テキストはシンボルで終わります。</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>テキストは %1 文字になります。位置欄には %2 文字までです。</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>速度 (トラッカーの単位)</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>ビーコン間隔</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>間隔 (トラッカーの単位)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>ビーコンを送る進路変化</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>スマートビーコンのグラフ</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>速度 %2 以下では %1 ごと、速度 %4 以上では %3 ごと、その間では %3 × %4 / 速度 ごとにビーコンを送ります (速度と時間はトラッカーの単位)。進路が %5° + %6 / 速度 を超えて変わると旋回でも送りますが、%7 に 1 回までです。180° を超えると旋回では送れません。</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> 表示中の送信モード %1 はこれらの値でビーコンを送りません。</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>APRS シンボルを選択</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>名前またはコードを入力 (例: car、/k)</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>シンボルを検索</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>APRS シンボル</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>重ね文字</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>重ね文字(&amp;O) (0-9, A-Z):</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するシンボルはありません。</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 個のシンボル</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>1 個のシンボルが一致</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>%1 個のシンボルが一致</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>重ね文字を付けられるのは代替テーブル (\) のシンボルだけです。</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>ポートの通信</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>書き込んだ値とトラッカーが持つ値</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>書き込み値</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>前回の照合ではトラッカーを読めませんでした。これはその前の照合の値です。</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>、ロケーター %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>世界地図</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>クリックするとその場所を位置にします</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>マーク: %1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>位置はマークされていません</translation>
    </message>
</context>
</TS>
