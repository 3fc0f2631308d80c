<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>„%1“, kein APRS-Symbol</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Feste Position (Virtual GPS %1): %2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  Keine APRS-Position: %1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  Grad: %1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  Grad und Minuten: %1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>  Unschärfe: die letzten %1 Ziffern sind leer; die Position ist die Südwestecke des Gebiets, das sie offen lassen
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translation>  Locator: %1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  Symbol: %1
</translation>
    </message>
    <message>
        <source>  PHG: %1
</source>
        <translation>  PHG: %1
</translation>
    </message>
    <message>
        <source>  Takes messages (=)
</source>
        <translation>  Nimmt Nachrichten an (=)
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  Nimmt keine Nachrichten an (!)
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>Symbol: %1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>Hinweis: %1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>Bitte RQ817 innerhalb von 15 Sekunden neu starten......</translation>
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
        <translation>Konfiguriert den APRS-Tracker RQ817 über sein serielles Kabel, wie rq817-config.

Befehle:
  ports               die Ports COM1 bis COM16, ihre Geräte und ob sie jetzt benutzt
                      werden können
  read [-o FILE]      liest die Einstellungen des Trackers in eine Einstellungsdatei
                      (ohne -o auf die Standardausgabe); den Tracker neu starten,
                      wenn dazu aufgefordert; jedes Auslesen wird auch im
                      Sicherungsordner aufbewahrt
  write FILE [--set NAME=VALUE]... [--verify]
                      schreibt die Einstellungen einer Datei in den Tracker (etwa 5
                      Sekunden), geändert wie set sie ändern würde; die Datei bleibt,
                      wie sie ist; mit --verify wird der Tracker danach zurückgelesen
                      und verglichen
  verify FILE         liest den Tracker und vergleicht seinen Inhalt Wert für Wert
                      mit einer Datei; schreibt nichts
  defaults [-o FILE]  die Werkseinstellungen als Einstellungsdatei
  show FILE           die Einstellungen einer Datei als Tabelle, dann das Symbol mit
                      Namen, die feste Position entschlüsselt und Hinweise zu den
                      APRS-Konventionen
  set FILE NAME=VALUE... [-o OUT]
                      ändert Einstellungen einer Datei, geprüft wie im Fenster, und
                      schreibt sie ganz über sich selbst (oder nach OUT). NAME ist
                      ein Feld, wie die Datei es nennt, in beliebiger Schreibweise,
                      oder Position=BREITE,LÄNGE (wie 30.5833,114.2833 oder
                      30 35.00N 114 17.00E), Locator=JO62qm oder Symbol=/&gt; (oder ein
                      Name, wie car); Kontrollkästchen nehmen on oder off
  diff FILE1 FILE2    die Einstellungen, in denen sich zwei Dateien unterscheiden
  symbols [WORDS...]  die APRS-Symbole (Tabelle und Code, Name, empfohlene SSID) oder
                      die, deren Name oder Code zu jedem Wort passt
  fields              die Namen, die set und --set nehmen, mit den Werten, die jeder
                      annimmt
  recent              die zuletzt geöffneten oder gespeicherten Einstellungsdateien,
                      die neueste zuerst (das Öffnen-Menü des Fensters zeigt dieselben)

read, write und verify benutzen den mit --port angegebenen Port, sonst den zuletzt
benutzten.</translation>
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
        <translation>Exit-Status:
  0    Erfolg
  1    diff: die Dateien unterscheiden sich; symbols: kein Symbol passt zu
       den Wörtern
  2    die Befehlszeile ist falsch, oder set nennt kein Feld
  3    eine Einstellungsdatei kann nicht gelesen werden (auch: ihr Name ist
       kein UTF-8), ist fehlerhaft oder kann nicht geschrieben werden; oder
       die Standardausgabe kann nicht geschrieben werden
  4    write, set: ein Wert besteht seine Prüfung nicht; nichts wurde
       gesendet oder geändert
  5    der Port kann aus einem anderen Grund als denen von 8 bis 10 nicht
       geöffnet werden, oder ging verloren oder blieb stehen
  6    read, verify: der Tracker hat nicht geantwortet, oder seine Antwort
       war unvollständig
  7    write: der Tracker hat nicht bestätigt
  8    das Gerät des Ports darf von diesem Benutzer nicht benutzt werden
       (Zugriff verweigert)
  9    der Port wird von einem anderen Programm benutzt
  10   kein solcher Port: für ihn ist kein Gerät eingetragen, oder sein Pfad
       führt zu keinem seriellen Gerät
  11   verify, write --verify: der Tracker hält einen anderen Wert als den
       geschriebenen
  129  SIGHUP (sein Terminal wurde geschlossen) hat ein Lesen oder Schreiben
       beendet; der Port ist geschlossen
  130  Strg+C (SIGINT) hat ein Lesen oder Schreiben beendet; der Port ist
       geschlossen
  143  SIGTERM hat ein Lesen oder Schreiben beendet; der Port ist geschlossen
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>Nicht unter den zuletzt benutzten Dateien vermerkt: %1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>Die Einstellungen wurden nicht ausgegeben: %1.</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>Unterbrochen: das Lesen wurde beendet und der Port geschlossen.</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>Aufbewahrt als %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>Keine Sicherung aufbewahrt: %1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>Das Lesen selbst ist gelungen, aber keine Kopie davon wurde aufbewahrt.</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>Das Lesen selbst ist gelungen und ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>Unterbrochen: der Vergleich wurde beendet und der Port geschlossen.</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>Unterbrochen: das Schreiben wurde beendet und der Port geschlossen.</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Kein Symbol passt zu „%1“.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 ist nicht mehr vorhanden; es wird aus der Liste genommen.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Siehe %1 --help.</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>kein Port angegeben, und zuvor wurde keiner benutzt: --port COMn oder einen Gerätepfad angeben (%1 ports listet die Ports auf).</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 ist „%2“; ein Port ist %3 bis %4 oder ein Gerätepfad wie /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>der zuletzt benutzte Port</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>der Dateiname %1 ist kein gültiges UTF-8; benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>der Gerätepfad %1 ist kein gültiges UTF-8; benutzen Sie seinen COMn-Namen (%2 ports listet sie auf).</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>Einer der Befehle oben, mit seinen Dateien.</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read, write, verify: der Port, COM1 bis COM16 oder ein Gerätepfad wie /dev/ttyUSB0. Ohne die Option der zuletzt benutzte Port.</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read, defaults: die zu schreibende Einstellungsdatei, statt der Standardausgabe; set: die zu schreibende Datei, statt der geänderten Datei.</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write: eine Änderung an den Einstellungen der Datei, wie set sie nimmt; wiederholbar.</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write: sobald der Tracker bestätigt hat, ihn zurücklesen (neu starten, wenn dazu aufgefordert) und seinen Inhalt mit dem Geschriebenen vergleichen.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>Die Sprache der Meldungen und der Hilfe: %1. Ohne die Option die in rq817-config gewählte, sonst die des Systems.</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>geben Sie einen Befehl an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>„%1“ ist kein Befehl.</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 benutzt keinen Port.</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 schreibt keine Datei.</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 nimmt kein --set; set ändert eine Datei.</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>nur write nimmt --verify.</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>Breite und Länge der festen Position, wie 30.5833,114.2833 oder &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>Die feste Position in der Mitte eines Maidenhead-Locators, wie JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>Das Symbol, nach Tabelle und Code (/&gt;) oder nach Namen (car)</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>Nur CHINA</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piepton</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Auto-Aus</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>Große Höhe</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>Belegt-Prüfung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>DIGI</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>FREQ Tx/RX CTCSS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>SmartBeaconing</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>Digi-Pfad</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character</translatorcomment>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT-Verz. ms</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>Kartenkorrektur</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Lg.</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> Aktiviert</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>Aus nach 90 Min</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>Warten, bis frei</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>Digi aktiviert</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>Statustext</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>Sendeart</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Intervall (s)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>Virt. GPS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>Tx/Rx</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translatorcomment>Smart beaconing: the speed below which the slow rate applies</translatorcomment>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>Rate langs.</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>Rate schnell</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>Kurvenfaktor</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>Kurvenwinkel</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>Kurvenzeit</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>Virtual-GPS-Position</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>RQ817-Einstellungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>es gibt keine Sprache „%1“; die Sprachen sind %2.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache (Language)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>benutzbar</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>Kein serieller Port gefunden. Stecken Sie das Kabel des Trackers ein, oder tragen Sie sein Gerät im Abschnitt [Ports] von %1 ein.
</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>höchstens eine Einstellungsdatei angeben; siehe rq817-config --help</translation>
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
        <translation>Aufruf: rq817-config [--help] [--version] [--lang SPRACHE] [DATEI]

Konfiguriert den RQ817-APRS-Tracker über sein serielles Kabel: Anschluss wählen,
Lesen klicken und den Tracker neu starten, ändern, was nötig ist, Schreiben klicken.

  DATEI      eine Einstellungsdatei, die beim Start gezeigt wird, bereit zum Schreiben
  --help     diesen Text zeigen und beenden
  --version  die Version des Programms zeigen und beenden
  --lang     die Sprache (en, de, es, ja, pt_BR, ru, zh_CN); sonst die im Menü
             Sprache des Fensters gemerkte

rq817ctl tut dasselbe auf der Kommandozeile; rq817-sim ist ein Ersatz-Tracker
auf einem Pseudo-Terminal, um beide ohne Tracker zu probieren.
</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation>%1 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nichts wurde gesendet.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>Tracker-Version: %1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>Gespeichert von: %1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>Gespeichert: %1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>Einstellungen aus einer Datei zeigen (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>Die gezeigten Einstellungen in einer Datei sichern (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Verkehr...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>Was über das Kabel läuft, in beide Richtungen (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>Die Sprache wird für den nächsten Start nicht gemerkt: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>. Nicht unter den zuletzt benutzten Dateien vermerkt: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt benutzte Dateien</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>Die zuletzt benutzten Einstellungsdateien (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>Noch keine Datei geöffnet oder gespeichert</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 ist nicht mehr vorhanden; es wird aus der Liste genommen.</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>Position...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>Die Position für Virtual GPS aus Koordinaten oder einem Locator bilden (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>SmartBeaconing-Kurve...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Den Tracker zurücklesen und mit den geschriebenen Werten vergleichen (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>Prüfen wartet, bis das laufende Lesen oder Schreiben beendet ist.</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>Das Feld Symbol nimmt nur / oder \, dort lässt sich kein Overlay setzen; ein fester Positionstext kann eines tragen.</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>Die Felder Symbol und Overlay ergeben kein APRS-Symbol.</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>Symbol: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>, meist ohne SSID</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>, meist mit SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (%1 weitere: hierauf zeigen, um alle zu lesen)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (%1 weitere)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>Symbol nach Namen wählen...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>APRS-Frequenzen</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>Symbol wählen...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 Ein anderes nach Namen wählen (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

Klicken, um zum Feld %2 zu gehen.</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>Ende wartet, bis das Schreiben beendet ist.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>Schließen wartet, bis das Schreiben beendet ist.</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (gesichert als %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (keine Sicherung: %1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (keine Sicherung)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>Eben eingesteckt: %1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 wurde eben eingesteckt</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>Die gezeigten Einstellungen wurden von Hand geändert und weder geschrieben noch gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>Die gezeigten Einstellungen wurden von Hand geändert und weder geschrieben noch gespeichert. Verwerfen?</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>Keine: auf eine hundertstel Minute</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 Stelle: auf eine zehntel Minute</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 Stellen: auf eine Minute</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 Stellen: auf 10 Minuten</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 Stellen: auf ein Grad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>Locator</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>Lo&amp;cator:</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>Dezimalgrad (30.5833, -70.25) oder Grad und Minuten (30 35.00 N, 114 17.00 E); oder ein Maidenhead-Locator mit 4, 6 oder 8 Zeichen (OM70do), der die Position in seine Mitte legt.</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>Detailkarte</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>Symbol und Text</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>Symboltabelle oder Overlay</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>Symbolcode</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Symbol:</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>Nimmt &amp;Nachrichten an (der Text beginnt mit =)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>&amp;Unschärfe:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Leistung, Höhe, Gewinn</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>Senden (PHG-&amp;Erweiterung)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>&amp;Leistung:</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Höheneinheit</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>&amp;Höhe über mittlerem Gelände:</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>&amp;Gewinn:</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Richtung:</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>Positionstext</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>Das Positionsfeld enthält „%1“, das keine Position ist: %2 Geänderte Felder bilden eine neue.</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/ (primär), \ (alternativ) oder ein Overlay, 0 bis 9 oder A bis Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>Die Symboltabelle fehlt: %1 angeben.</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>Der Symbolcode fehlt: ein Zeichen von ! bis ~ angeben.</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>Die Symboltabelle „%1“ ist nichts von %2.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>Der Symbolcode „%1“ ist kein Zeichen von ! bis ~.</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>Gesendet als %1: %2.</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>Keine PHG-Erweiterung: der Text endet mit dem Symbol.</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>Der Text hätte %1 Zeichen; das Positionsfeld fasst %2.</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>Geschwindigkeit (wie der Tracker sie zählt)</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>Zeit zwischen Baken</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>Intervall (wie der Tracker es zählt)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>Kursänderung, die eine Bake auslöst</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>SmartBeaconing-Kurve</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>Eine Bake alle %1 bei Geschwindigkeit %2 oder darunter, alle %3 bei Geschwindigkeit %4 oder darüber, und dazwischen alle %3 × %4 / Geschwindigkeit (wie der Tracker Geschwindigkeit und Zeit zählt). Eine Kurve löst eine aus, wenn sich der Kurs um mehr als %5° + %6 / Geschwindigkeit ändert, höchstens einmal alle %7; über 180° kann keine Kurve es.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> Die gezeigte Sendeart %1 sendet nicht nach ihnen.</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>APRS-Symbol wählen</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>Einen Namen oder Code eingeben, etwa car oder /k</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>Symbole suchen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>APRS-Symbole</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>&amp;Overlay (0-9, A-Z):</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Kein Symbol passt zu „%1“.</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 Symbole</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>1 Symbol passt</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>%1 Symbole passen</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Nur Symbole der alternativen Tabelle (\) nehmen ein Overlay.</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>Datenverkehr am Anschluss</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>Geschriebene und im Tracker gehaltene Werte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>Das letzte Prüfen konnte den Tracker nicht lesen; dies sind die Werte des Prüfens davor.</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>, Locator %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>Klicken, um die Position dorthin zu setzen</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>Markiert: %1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>Keine Position markiert</translation>
    </message>
</context>
</TS>
