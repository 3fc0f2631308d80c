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
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>Только Китай</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Автовыкл.</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>Большая высота</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>Контроль занятости</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>Дигипитер</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>Частота Tx/RX CTCSS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>SmartBeaconing</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Позывной</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character</translatorcomment>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>PTT, мс</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>Поправка карты</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Дол.</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Шир.</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> Включить</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>Выкл. через 90 мин</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>Ждать свободный</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>Включить дигипитер</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>Алиас</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>Режим TX</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Интервал (с)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>Вирт. GPS</translation>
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
        <translation>Низк. скор.</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>Медл. темп</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>Выс. скор.</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>Быстр. темп</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>Наклон пов.</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>Угол пов.</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>Время пов.</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>Позиция виртуального GPS</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>Настройки RQ817 (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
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
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык (Language)</translation>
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
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>укажите не больше одного файла настроек; см. rq817-config --help</translation>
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
        <translation>Использование: rq817-config [--help] [--version] [--lang ЯЗЫК] [ФАЙЛ]

Настраивает APRS-трекер RQ817 через его последовательный кабель: выберите порт,
нажмите «Прочитать» и перезапустите трекер, измените нужное, нажмите «Записать».

  ФАЙЛ       файл настроек, показываемый при запуске, готовый к записи
  --help     показать этот текст и выйти
  --version  показать версию программы и выйти
  --lang     язык (en, de, es, ja, pt_BR, ru, zh_CN); иначе запомненный
             в меню «Язык» окна

rq817ctl делает то же из командной строки; rq817-sim — заменитель трекера
на псевдотерминале, чтобы попробовать обе программы без него.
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
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>Показать настройки из файла (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>Сохранить показанные настройки в файл (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Обмен...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>Что идёт по кабелю в обе стороны (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>Язык не сохранён для следующего запуска: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыт %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>. Не добавлен в список последних файлов: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>Последние использованные файлы настроек (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>Файлы ещё не открывались и не сохранялись</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 больше нет; он убран из списка.</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>Позиция...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>Задать позицию виртуального GPS по координатам или QTH-локатору (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>График SmartBeaconing...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Прочитать трекер и сравнить с записанными значениями (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>Проверка ждёт окончания идущего чтения или записи.</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>В поле «Символ» только / или \, оверлей там задать нельзя; его может нести текст фиксированной позиции.</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>Поля «Символ» и «Оверлей» не задают символ APRS.</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>Символ: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>, обычно без SSID</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>, обычно с SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (ещё %1: наведите сюда, чтобы прочитать все)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (ещё %1)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>Выбрать символ по имени...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>Выбрать символ</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>Частоты APRS</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>Выбрать символ...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 Выбрать другой по имени (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

Щёлкните, чтобы перейти к полю «%2».</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>Выход ждёт окончания записи.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>Закрытие ждёт окончания записи.</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (сохранено как %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (резервная копия не сохранена: %1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (без резервной копии)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>Только что подключён: %1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 только что подключён</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>Показанные настройки изменены вручную и не записаны и не сохранены. Заменить их?</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>Показанные настройки изменены вручную и не записаны и не сохранены. Отбросить их?</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>Нет: до сотой доли минуты</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 цифра: до десятой доли минуты</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 цифры: до минуты</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 цифры: до 10 минут</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 цифры: до градуса</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>QTH-локатор</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>&amp;Широта:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>&amp;Долгота:</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>&amp;Локатор:</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>Десятичные градусы (30.5833, -70.25) или градусы и минуты (30 35.00 N, 114 17.00 E); или QTH-локатор из 4, 6 или 8 знаков (OM70do), позиция ставится в его центр.</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>Карта крупно</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>Символ и текст</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>Таблица символов или оверлей</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>Код символа</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Символ:</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>Принимает &amp;сообщения (текст начинается с =)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>&amp;Неточность:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Мощность, высота, усиление</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>Передавать (&amp;расширение PHG)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>&amp;Мощность:</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Единица высоты</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>&amp;Высота над средним рельефом:</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>&amp;Усиление:</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Направление:</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>Текст позиции</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>В поле позиции «%1» — это не позиция: %2 Изменённые поля дадут новую.</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/ (основная), \ (альтернативная) или оверлей, от 0 до 9 или от A до Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>Не указана таблица символов: укажите %1.</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>Не указан код символа: укажите один знак от ! до ~.</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>Таблица символов «%1» — не одна из: %2.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>Код символа «%1» — не знак от ! до ~.</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>Передаётся как %1: %2.</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>Без расширения PHG: текст кончается символом.</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>В тексте было бы %1 знаков; поле позиции вмещает %2.</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>скорость (в единицах трекера)</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>Время между маяками</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>интервал (в единицах трекера)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>Изменение курса, вызывающее маяк</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусы</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>График SmartBeaconing</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>Маяк каждые %1 при скорости %2 и ниже, каждые %3 при скорости %4 и выше, а между ними каждые %3 × %4 / скорость (скорость и время в единицах трекера). Поворот вызывает маяк, когда курс меняется больше чем на %5° + %6 / скорость, не чаще раза в %7; больше 180° поворот не может.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> Показанный режим передачи %1 не использует их.</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>Выбор символа APRS</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>Введите имя или код, например car или /k</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>Поиск символов</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>Символы APRS</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>&amp;Overlay (0-9, A-Z):</source>
        <translation>&amp;Оверлей (0-9, A-Z):</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Нет символов по запросу «%1».</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>Символов: %1</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>Найден 1 символ</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>Найдено символов: %1</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Оверлей бывает только у символов альтернативной таблицы (\).</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>Обмен через порт</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>Записанные значения и значения в трекере</translation>
    </message>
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
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>Последняя проверка не смогла прочитать трекер; это значения предыдущей проверки.</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>, локатор %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Карта мира</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>Щёлкните, чтобы поставить позицию туда</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>Отмечено: %1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>Позиция не отмечена</translation>
    </message>
</context>
</TS>
