<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PHG: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Takes messages (=)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
