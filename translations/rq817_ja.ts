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
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>言語「%1」はありません。使える言語は %2 です。</translation>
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
</TS>
