<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>«%1», не символ APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Фиксированная позиция (Virtual GPS %1): %2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  Не позиция APRS: %1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  Градусы: %1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  Градусы и минуты: %1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translatorcomment>The count in brackets avoids Russian plural forms; a numerus form would read better.</translatorcomment>
        <translation>  Неоднозначность: последние цифры (%1) пусты; позиция — юго-западный угол области, которую они оставляют открытой
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translation>  QTH-локатор: %1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  Символ: %1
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
        <translation>  Принимает сообщения (=)
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  Не принимает сообщения (!)
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>Символ: %1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>Совет: %1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>Перезапустите RQ817 в течение 15 секунд......</translation>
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
        <translation>Настраивает APRS-трекер RQ817 через его последовательный кабель, как rq817-config.

Команды:
  ports               порты COM1–COM16, их устройства и можно ли ими пользоваться
                      сейчас
  read [-o FILE]      читает настройки трекера в файл настроек (без -o — в
                      стандартный вывод); перезапустите трекер, когда попросят;
                      каждое чтение также сохраняется в папке резервных копий
  write FILE [--set NAME=VALUE]... [--verify]
                      записывает настройки из файла в трекер (около 5 секунд),
                      изменённые так, как их изменила бы set; файл остаётся
                      прежним; с --verify затем читает трекер и сравнивает
  verify FILE         читает трекер и сравнивает его содержимое с файлом, значение
                      за значением; ничего не записывает
  defaults [-o FILE]  заводские настройки в виде файла настроек
  show FILE           настройки файла в виде таблицы, затем символ по имени,
                      расшифрованная фиксированная позиция и советы по
                      соглашениям APRS
  set FILE NAME=VALUE... [-o OUT]
                      изменяет настройки файла с проверкой, как в окне, и
                      записывает его целиком поверх него самого (или в OUT). NAME —
                      поле, как его называет файл, в любом регистре, или
                      Position=ШИР,ДОЛ (например 30.5833,114.2833 или
                      30 35.00N 114 17.00E), Locator=JO62qm или Symbol=/&gt; (или имя,
                      например car); флажки принимают on или off
  diff FILE1 FILE2    настройки, которыми различаются два файла
  symbols [WORDS...]  символы APRS (таблица и код, имя, рекомендуемый SSID) или те,
                      чьё имя или код подходит под каждое слово
  fields              имена, которые принимают set и --set, и значения каждого
  recent              последние открытые или сохранённые файлы настроек, сначала
                      новые (меню «Открыть» в окне показывает те же)

read, write и verify используют порт, заданный --port, иначе последний
использованный.</translation>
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
        <translation>Код завершения:
  0    успех
  1    diff: файлы различаются; symbols: ни один символ не подходит под слова
  2    ошибка в командной строке, или set называет несуществующее поле
  3    файл настроек нельзя прочитать (в том числе: его имя не в UTF-8), он
       повреждён или его нельзя записать; или нельзя записать в
       стандартный вывод
  4    write, set: значение не прошло проверку; ничего не отправлено и не
       изменено
  5    порт нельзя открыть по причине, отличной от причин 8–10, или он
       потерян или завис
  6    read, verify: трекер не ответил, или его ответ неполон
  7    write: трекер не подтвердил приём
  8    этому пользователю нельзя пользоваться устройством порта (доступ
       запрещён)
  9    порт занят другой программой
  10   нет такого порта: для него не указано устройство, или его путь не
       ведёт к последовательному устройству
  11   verify, write --verify: в трекере значение, отличное от записанного
  129  SIGHUP (закрыт его терминал) прервал чтение или запись; порт закрыт
  130  Ctrl+C (SIGINT) прервал чтение или запись; порт закрыт
  143  SIGTERM прервал чтение или запись; порт закрыт
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>Не добавлено в список последних файлов: %1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>Настройки не выведены: %1.</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>Прервано: чтение остановлено, порт закрыт.</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>Резервная копия не сохранена: %1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>Само чтение удалось, но его копия не сохранена.</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>Само чтение удалось и сохранено как %1.</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>Прервано: проверка остановлена, порт закрыт.</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>Прервано: запись остановлена, порт закрыт.</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Ни один символ не подходит под «%1».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 больше нет; он удалён из списка.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>См. %1 --help.</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>порт не указан, и раньше ни один не использовался: укажите --port COMn или путь к устройству (%1 ports выводит список портов).</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 — «%2»; порт — это %3…%4 или путь к устройству, например /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>последний использованный порт</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>не удалось записать в стандартный вывод: %1.</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>имя файла %1 — недопустимый UTF-8; переименуйте файл.</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>путь к устройству %1 — недопустимый UTF-8; используйте его имя COMn (%2 ports выводит их).</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>Одна из команд выше, с её файлами.</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read, write, verify: порт, COM1–COM16 или путь к устройству, например /dev/ttyUSB0. Без него — последний использованный порт.</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read, defaults: файл настроек для записи вместо стандартного вывода; set: файл для записи вместо изменяемого файла.</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write: изменение настроек файла в том виде, как его принимает set; можно повторять.</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write: после подтверждения трекером прочитать его снова (перезапустите его, когда попросят) и сравнить его содержимое с записанным.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>Язык сообщений и справки: %1. Без него — выбранный в rq817-config, иначе системный.</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>укажите команду.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>«%1» — не команда.</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>использование: %1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 не использует порт.</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 не записывает файл.</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 не принимает --set; файл изменяет set.</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>--verify принимает только write.</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>Широта и долгота фиксированной позиции, например 30.5833,114.2833 или &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>Фиксированная позиция в центре QTH-локатора Maidenhead, например JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>Символ, по таблице и коду (/&gt;) или по имени (car)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>языка «%1» нет; есть языки: %2.</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>доступен</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>Последовательный порт не найден. Подключите кабель трекера или укажите его устройство в разделе [Ports] файла %1.
</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation>Примечание: </translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation>%1 не изменён.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>Версия трекера: %1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>Сохранено программой: %1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>Сохранено: %1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>запись не удалась</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
</TS>
