<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>«%1», ningún símbolo APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Posición fija (Virtual GPS %1): %2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  No es una posición APRS: %1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  Grados: %1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  Grados y minutos: %1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>  Ambigüedad: los últimos %1 dígitos están en blanco; la posición es la esquina suroeste del área que dejan abierta
</translation>
    </message>
    <message>
        <source>  Locator: %1
</source>
        <translation>  Localizador: %1
</translation>
    </message>
    <message>
        <source>  Symbol: %1
</source>
        <translation>  Símbolo: %1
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
        <translation>  Acepta mensajes (=)
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  No acepta mensajes (!)
</translation>
    </message>
    <message>
        <source>Symbol: %1
</source>
        <translation>Símbolo: %1
</translation>
    </message>
    <message>
        <source>Advice: %1
</source>
        <translation>Consejo: %1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>Reinicie el RQ817 en menos de 15 segundos......</translation>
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
        <translation>Configura el rastreador APRS RQ817 por su cable serie, como hace rq817-config.

Órdenes:
  ports               los puertos COM1 a COM16, sus dispositivos y si se pueden usar
                      ahora
  read [-o FILE]      lee los ajustes del rastreador a un archivo de ajustes (a la
                      salida estándar sin -o); reinicie el rastreador cuando se le
                      pida; cada lectura se guarda también en la carpeta de copias
  write FILE [--set NAME=VALUE]... [--verify]
                      escribe los ajustes de un archivo en el rastreador (unos 5
                      segundos), cambiados como los cambiaría set; el archivo queda
                      como está; con --verify, después vuelve a leer el rastreador y
                      compara
  verify FILE         lee el rastreador y compara lo que contiene con un archivo,
                      valor por valor; no escribe nada
  defaults [-o FILE]  los ajustes de fábrica como archivo de ajustes
  show FILE           los ajustes de un archivo como tabla, luego el símbolo por su
                      nombre, la posición fija descifrada y consejos sobre las
                      convenciones de APRS
  set FILE NAME=VALUE... [-o OUT]
                      cambia ajustes de un archivo, comprobados como en la ventana,
                      y lo escribe entero sobre sí mismo (o en OUT). NAME es un campo
                      tal como lo nombra el archivo, en mayúsculas o minúsculas, o
                      Position=LAT,LON (como 30.5833,114.2833 o 30 35.00N
                      114 17.00E), Locator=JO62qm o Symbol=/&gt; (o un nombre, como
                      car); las casillas toman on u off
  diff FILE1 FILE2    los ajustes que difieren entre dos archivos
  symbols [WORDS...]  los símbolos APRS (tabla y código, nombre, SSID sugerido), o
                      aquellos cuyo nombre o código coincide con cada palabra
  fields              los nombres que aceptan set y --set, con los valores de cada uno
  recent              los archivos de ajustes abiertos o guardados últimamente, el más
                      reciente primero (el menú Abrir de la ventana muestra los mismos)

read, write y verify usan el puerto indicado con --port; si no, el último usado.</translation>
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
        <translation>Estado de salida:
  0    éxito
  1    diff: los archivos difieren; symbols: ningún símbolo coincide con las
       palabras
  2    la línea de órdenes es incorrecta, o set nombra un campo que no existe
  3    un archivo de ajustes no se puede leer (también: su nombre no es
       UTF-8), está mal formado o no se puede escribir; o no se puede
       escribir en la salida estándar
  4    write, set: un valor no pasa su comprobación; no se envió ni cambió
       nada
  5    el puerto no se puede abrir por una razón distinta de las de 8 a 10,
       o se perdió o se bloqueó
  6    read, verify: el rastreador no respondió, o su respuesta estaba
       incompleta
  7    write: el rastreador no confirmó
  8    este usuario no puede usar el dispositivo del puerto (permiso
       denegado)
  9    el puerto lo usa otro programa
  10   no existe ese puerto: no tiene dispositivo asignado, o su ruta no
       lleva a ningún dispositivo serie
  11   verify, write --verify: el rastreador tiene un valor distinto del
       escrito
  129  SIGHUP (se cerró su terminal) detuvo una lectura o escritura; el
       puerto está cerrado
  130  Ctrl+C (SIGINT) detuvo una lectura o escritura; el puerto está
       cerrado
  143  SIGTERM detuvo una lectura o escritura; el puerto está cerrado
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>No se anotó entre los últimos archivos usados: %1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>Los ajustes no se imprimieron: %1.</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>Interrumpido: la lectura se detuvo y el puerto se cerró.</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>No se guardó copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>La lectura en sí tuvo éxito, pero no se guardó ninguna copia.</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>La lectura en sí tuvo éxito y está guardada como %1.</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>Interrumpido: la verificación se detuvo y el puerto se cerró.</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>Interrumpido: la escritura se detuvo y el puerto se cerró.</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Ningún símbolo coincide con «%1».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 ya no existe; se quita de la lista.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Consulte %1 --help.</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>no se indicó puerto y no se usó ninguno antes: indique --port COMn o una ruta de dispositivo (%1 ports lista los puertos).</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 es «%2»; un puerto es de %3 a %4 o una ruta de dispositivo como /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>el último puerto usado</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>no se pudo escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>el nombre de archivo %1 no es UTF-8 válido; cambie el nombre del archivo.</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>la ruta de dispositivo %1 no es UTF-8 válido; use su nombre COMn (%2 ports los lista).</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>Una de las órdenes de arriba, con sus archivos.</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read, write, verify: el puerto, COM1 a COM16 o una ruta de dispositivo como /dev/ttyUSB0. Sin ella, el último puerto usado.</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read, defaults: el archivo de ajustes a escribir, en lugar de la salida estándar; set: el archivo a escribir, en lugar del archivo cambiado.</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write: un cambio en los ajustes del archivo, tal como lo acepta set; se puede repetir.</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write: cuando el rastreador haya confirmado, volver a leerlo (reinícielo cuando se le pida) y comparar lo que contiene con lo escrito.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>El idioma de los mensajes y de la ayuda: %1. Sin ella, el elegido en rq817-config; si no, el del sistema.</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>indique una orden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>«%1» no es una orden.</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>uso: %1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 no usa ningún puerto.</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 no escribe ningún archivo.</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 no acepta --set; set cambia un archivo.</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>solo write acepta --verify.</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>La latitud y longitud de la posición fija, como 30.5833,114.2833 o &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>La posición fija en el centro de un localizador Maidenhead, como JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>El símbolo, por tabla y código (/&gt;) o por nombre (car)</translation>
    </message>
</context>
<context>
    <name>FieldTable</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>Solo CHINA</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Apagado auto</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>Gran altitud</translation>
    </message>
    <message>
        <source>Busy-control</source>
        <translation>Canal ocupado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>DIGI</source>
        <translation>DIGI</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>Frec. Tx/RX CTCSS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>SmartBeaconing</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Digi Path</source>
        <translation>Ruta digi</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character</translatorcomment>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>Retardo PTT</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>Corregir mapa</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Lon</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Lat</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> Activar</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>Apagar a 90 min</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>Esperar canal libre</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>Activar digi</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>Texto estado</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>Modo TX</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>GPS virt.</translation>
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
        <translation>Vel. baja</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>Tasa lenta</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>Vel. alta</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>Tasa rápida</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>Pend. giro</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>Ángulo giro</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>Tiempo giro</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>Posición del GPS virtual</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>Ajustes de RQ817 (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>Guardar los ajustes</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>no existe el idioma «%1»; los idiomas son %2.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma (Language)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>usable</source>
        <translation>utilizable</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>No se encontró ningún puerto serie. Conecte el cable del rastreador, o anote su dispositivo en la sección [Ports] de %1.
</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>indique como máximo un archivo de ajustes; vea rq817-config --help</translation>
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
        <translation>Uso: rq817-config [--help] [--version] [--lang IDIOMA] [ARCHIVO]

Configura el rastreador APRS RQ817 por su cable serie: elija el puerto, pulse
Leer config. y reinicie el rastreador, cambie lo que necesite, pulse Grabar config.

  ARCHIVO    un archivo de ajustes que se muestra al iniciar, listo para grabar
  --help     mostrar este texto y salir
  --version  mostrar la versión del programa y salir
  --lang     el idioma (en, de, es, ja, pt_BR, ru, zh_CN); si no, el recordado
             del menú Idioma de la ventana

rq817ctl hace lo mismo desde la línea de órdenes; rq817-sim es un rastreador
simulado en un pseudoterminal para probar ambos sin uno.
</translation>
    </message>
</context>
<context>
    <name>SetCommand</name>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>%1 was not changed.</source>
        <translation>%1 no se cambió.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>No se envió nada.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>Versión del rastreador: %1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>Guardado por: %1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>Guardado: %1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>la escritura falló</translation>
    </message>
</context>
<context>
    <name>VerifyReport</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Leer config.</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Grabar config.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>Mostrar los ajustes guardados en un archivo (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>Guardar los ajustes mostrados en un archivo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Tráfico...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>Lo que pasa por el cable, en ambos sentidos (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>El idioma no se recordará en el próximo inicio: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>. No se guardó entre los archivos usados recientemente: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>Los archivos de ajustes usados por última vez (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>Todavía no se ha abierto ni guardado ningún archivo</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 ya no existe; se quita de la lista.</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>Posición...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>Formar la posición del GPS virtual a partir de coordenadas o un localizador (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>Gráfica de SmartBeaconing...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Volver a leer el rastreador y compararlo con los valores escritos (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>Verificar espera a que termine la lectura o escritura en curso.</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>La casilla Símbolo solo admite / o \, así que ahí no se puede poner un overlay; un texto de posición fija sí puede llevarlo.</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>Las casillas Símbolo y Overlay no forman ningún símbolo APRS.</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>Símbolo: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>, normalmente sin SSID</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>, normalmente con SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (%1 más: señale aquí para leerlas todas)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (%1 más)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>Elegir símbolo por nombre...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>Elegir símbolo</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>Frecuencias APRS</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>Elegir símbolo...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 Elegir otro por nombre (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

Haga clic para ir a la casilla %2.</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>Salir espera a que termine la escritura.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>Cerrar espera a que termine la escritura.</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (guardado como %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (sin copia de seguridad: %1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (sin copia de seguridad)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>Recién conectado: %1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 se acaba de conectar</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>Los ajustes mostrados se cambiaron a mano y no se han escrito ni guardado. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>Los ajustes mostrados se cambiaron a mano y no se han escrito ni guardado. ¿Descartarlos?</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>Ninguna: a la centésima de minuto</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 dígito: a la décima de minuto</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 dígitos: al minuto</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 dígitos: a 10 minutos</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 dígitos: al grado</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>Localizador</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>L&amp;atitud:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitud:</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>Lo&amp;calizador:</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>Grados decimales (30.5833, -70.25) o grados y minutos (30 35.00 N, 114 17.00 E); o un localizador Maidenhead de 4, 6 u 8 caracteres (OM70do), que sitúa la posición en su centro.</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>Mapa de detalle</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>Símbolo y texto</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>Tabla de símbolos u overlay</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>Código del símbolo</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Símbolo:</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>Acepta &amp;mensajes (el texto empieza por =)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>&amp;Ambigüedad:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Potencia, altura, ganancia</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>Enviarlos (&amp;extensión PHG)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>&amp;Potencia:</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Unidad de altura</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>&amp;Altura sobre el terreno medio:</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>&amp;Ganancia:</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>Texto de posición</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>La casilla de posición contiene «%1», que no es una posición: %2 Los campos cambiados forman una nueva.</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/ (primaria), \ (alternativa) o un overlay, de 0 a 9 o de A a Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>Falta la tabla de símbolos: indique %1.</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>Falta el código del símbolo: indique un carácter de ! a ~.</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>La tabla de símbolos «%1» no es ninguna de %2.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>El código de símbolo «%1» no es un carácter de ! a ~.</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>Se envía como %1: %2.</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>Sin extensión PHG: el texto termina con el símbolo.</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>El texto tendría %1 caracteres; la casilla de posición admite %2.</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>velocidad (como la cuenta el rastreador)</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>Tiempo entre balizas</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>intervalo (como lo cuenta el rastreador)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>Cambio de rumbo que envía una baliza</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>Gráfica de SmartBeaconing</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>Una baliza cada %1 a velocidad %2 o menor, cada %3 a velocidad %4 o mayor, y cada %3 × %4 / velocidad entre ambas (como el rastreador cuenta velocidad y tiempo). Un giro envía una cuando el rumbo cambia más de %5° + %6 / velocidad, como mucho una vez cada %7; por encima de 180° ningún giro puede.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> El modo de transmisión mostrado, %1, no emite balizas según ellos.</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>Elegir un símbolo APRS</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>Escriba un nombre o un código, como car o /k</translation>
    </message>
    <message>
        <source>Search symbols</source>
        <translation>Buscar símbolos</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>APRS symbols</source>
        <translation>Símbolos APRS</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Elegir</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Ningún símbolo coincide con «%1».</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 símbolos</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>1 símbolo coincide</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>%1 símbolos coinciden</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Solo los símbolos de la tabla alternativa (\) admiten overlay.</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>Tráfico del puerto</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>rq817::VerifyView</name>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Values written and held by the tracker</source>
        <translation>Valores escritos y guardados en el rastreador</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>La última verificación no pudo leer el rastreador; estos son los valores de la verificación anterior.</translation>
    </message>
</context>
<context>
    <name>rq817::WorldMap</name>
    <message>
        <source>, locator %1</source>
        <translation>, localizador %1</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Mapa del mundo</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>Haga clic para poner la posición ahí</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>Marcado: %1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>Ninguna posición marcada</translation>
    </message>
</context>
</TS>
