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
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>es gibt keine Sprache „%1“; die Sprachen sind %2.</translation>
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
</TS>
