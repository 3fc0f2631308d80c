<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>&quot;%1&quot;, nenhum símbolo APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Posição fixa (Virtual GPS %1): %2
</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>  No APRS position: %1
</source>
        <translation>  Não é uma posição APRS: %1
</translation>
    </message>
    <message>
        <source>  Degrees: %1
</source>
        <translation>  Graus: %1
</translation>
    </message>
    <message>
        <source>  Degrees and minutes: %1
</source>
        <translation>  Graus e minutos: %1
</translation>
    </message>
    <message>
        <source>  Ambiguity: the last %1 digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>  Ambiguidade: os últimos %1 dígitos estão em branco; a posição é o canto sudoeste da área que eles deixam em aberto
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
        <translation>  Aceita mensagens (=)
</translation>
    </message>
    <message>
        <source>  Takes no messages (!)
</source>
        <translation>  Não aceita mensagens (!)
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
        <translation>Conselho: %1
</translation>
    </message>
</context>
<context>
    <name>ConsoleView</name>
    <message>
        <source>Please restart RQ817 within 15 seconds......</source>
        <translation>Reinicie o RQ817 em até 15 segundos......</translation>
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
        <translation>Configura o rastreador APRS RQ817 pelo seu cabo serial, como o rq817-config.

Comandos:
  ports               as portas COM1 a COM16, seus dispositivos e se podem ser usadas
                      agora
  read [-o FILE]      lê as configurações do rastreador para um arquivo de
                      configurações (para a saída padrão sem -o); reinicie o
                      rastreador quando pedido; toda leitura também é guardada na
                      pasta de backups
  write FILE [--set NAME=VALUE]... [--verify]
                      grava as configurações de um arquivo no rastreador (cerca de 5
                      segundos), alteradas como set as alteraria; o arquivo fica
                      como está; com --verify, depois lê o rastreador de volta e
                      compara
  verify FILE         lê o rastreador e compara o que ele contém com um arquivo,
                      valor por valor; não grava nada
  defaults [-o FILE]  as configurações de fábrica como arquivo de configurações
  show FILE           as configurações de um arquivo como tabela, depois o símbolo
                      pelo nome, a posição fixa decodificada e conselhos sobre as
                      convenções do APRS
  set FILE NAME=VALUE... [-o OUT]
                      altera configurações de um arquivo, verificadas como a janela
                      as verifica, e o grava inteiro sobre ele mesmo (ou em OUT).
                      NAME é um campo como o arquivo o nomeia, em maiúsculas ou
                      minúsculas, ou Position=LAT,LON (como 30.5833,114.2833 ou
                      30 35.00N 114 17.00E), Locator=JO62qm ou Symbol=/&gt; (ou um
                      nome, como car); caixas de seleção aceitam on ou off
  diff FILE1 FILE2    as configurações que diferem entre dois arquivos
  symbols [WORDS...]  os símbolos APRS (tabela e código, nome, SSID sugerido), ou
                      aqueles cujo nome ou código corresponde a todas as palavras
  fields              os nomes que set e --set aceitam, com os valores de cada um
  recent              os arquivos de configurações abertos ou salvos por último, o
                      mais novo primeiro (o menu Abrir da janela lista os mesmos)

read, write e verify usam a porta dada com --port; senão, a última usada.</translation>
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
        <translation>Status de saída:
  0    sucesso
  1    diff: os arquivos diferem; symbols: nenhum símbolo corresponde às
       palavras
  2    a linha de comando está errada, ou set nomeia um campo inexistente
  3    um arquivo de configurações não pode ser lido (também: seu nome não é
       UTF-8), está malformado ou não pode ser gravado; ou a saída padrão
       não pode ser gravada
  4    write, set: um valor falha na verificação; nada foi enviado nem
       alterado
  5    a porta não pode ser aberta por um motivo diferente dos de 8 a 10,
       ou foi perdida ou travou
  6    read, verify: o rastreador não respondeu, ou sua resposta veio
       incompleta
  7    write: o rastreador não confirmou
  8    este usuário não pode usar o dispositivo da porta (permissão negada)
  9    a porta está em uso por outro programa
  10   porta inexistente: nenhum dispositivo foi informado para ela, ou seu
       caminho não leva a nenhum dispositivo serial
  11   verify, write --verify: o rastreador contém um valor diferente do
       gravado
  129  SIGHUP (seu terminal foi fechado) interrompeu uma leitura ou
       gravação; a porta está fechada
  130  Ctrl+C (SIGINT) interrompeu uma leitura ou gravação; a porta está
       fechada
  143  SIGTERM interrompeu uma leitura ou gravação; a porta está fechada
</translation>
    </message>
    <message>
        <source>Not kept among the files used last: %1</source>
        <translation>Não anotado entre os arquivos usados por último: %1</translation>
    </message>
    <message>
        <source>The settings were not printed: %1.</source>
        <translation>As configurações não foram impressas: %1.</translation>
    </message>
    <message>
        <source>Interrupted: the read was stopped and the port closed.</source>
        <translation>Interrompido: a leitura foi parada e a porta fechada.</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>Nenhum backup guardado: %1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>A leitura em si deu certo, mas nenhuma cópia dela foi guardada.</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>A leitura em si deu certo e está guardada como %1.</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>Interrompido: a verificação foi parada e a porta fechada.</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>Interrompido: a gravação foi parada e a porta fechada.</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Nenhum símbolo corresponde a &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 não existe mais; foi retirado da lista.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Veja %1 --help.</translation>
    </message>
    <message>
        <source>no port given, and none was used before: give --port COMn or a device path (%1 ports lists the ports).</source>
        <translation>nenhuma porta indicada, e nenhuma foi usada antes: indique --port COMn ou um caminho de dispositivo (%1 ports lista as portas).</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;; a port is %3 to %4 or a device path such as /dev/ttyUSB0.</source>
        <translation>%1 é &quot;%2&quot;; uma porta é de %3 a %4 ou um caminho de dispositivo como /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>the port used last</source>
        <translation>a última porta usada</translation>
    </message>
    <message>
        <source>standard output could not be written: %1.</source>
        <translation>não foi possível gravar na saída padrão: %1.</translation>
    </message>
    <message>
        <source>the file name %1 is not valid UTF-8; rename the file.</source>
        <translation>o nome de arquivo %1 não é UTF-8 válido; renomeie o arquivo.</translation>
    </message>
    <message>
        <source>the device path %1 is not valid UTF-8; use its COMn name (%2 ports lists them).</source>
        <translation>o caminho de dispositivo %1 não é UTF-8 válido; use seu nome COMn (%2 ports os lista).</translation>
    </message>
    <message>
        <source>One of the commands above, with its files.</source>
        <translation>Um dos comandos acima, com seus arquivos.</translation>
    </message>
    <message>
        <source>read, write, verify: the port, COM1 to COM16 or a device path such as /dev/ttyUSB0. Without it, the port used last.</source>
        <translation>read, write, verify: a porta, COM1 a COM16 ou um caminho de dispositivo como /dev/ttyUSB0. Sem ela, a última porta usada.</translation>
    </message>
    <message>
        <source>read, defaults: the settings file to write, instead of standard output; set: the file to write, instead of the file changed.</source>
        <translation>read, defaults: o arquivo de configurações a gravar, em vez da saída padrão; set: o arquivo a gravar, em vez do arquivo alterado.</translation>
    </message>
    <message>
        <source>write: a change to the file&apos;s settings, as set takes it; repeatable.</source>
        <translation>write: uma alteração nas configurações do arquivo, como set a aceita; pode ser repetida.</translation>
    </message>
    <message>
        <source>write: once the tracker has acknowledged, read it back (restart it when asked) and compare what it holds with what was written.</source>
        <translation>write: depois que o rastreador confirmar, lê-lo de volta (reinicie-o quando pedido) e comparar o que ele contém com o que foi gravado.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1. Without it, the one chosen in rq817-config, else the system&apos;s.</source>
        <translation>O idioma das mensagens e da ajuda: %1. Sem ela, o escolhido no rq817-config; senão, o do sistema.</translation>
    </message>
    <message>
        <source>give a command.</source>
        <translation>indique um comando.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command.</source>
        <translation>&quot;%1&quot; não é um comando.</translation>
    </message>
    <message>
        <source>use: %1 %2</source>
        <translation>uso: %1 %2</translation>
    </message>
    <message>
        <source>%1 uses no port.</source>
        <translation>%1 não usa porta.</translation>
    </message>
    <message>
        <source>%1 writes no file.</source>
        <translation>%1 não grava arquivo.</translation>
    </message>
    <message>
        <source>%1 takes no --set; set changes a file.</source>
        <translation>%1 não aceita --set; set altera um arquivo.</translation>
    </message>
    <message>
        <source>only write takes --verify.</source>
        <translation>só write aceita --verify.</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>The fixed position&apos;s latitude and longitude, as 30.5833,114.2833 or &quot;30 35.00N 114 17.00E&quot;</source>
        <translation>A latitude e a longitude da posição fixa, como 30.5833,114.2833 ou &quot;30 35.00N 114 17.00E&quot;</translation>
    </message>
    <message>
        <source>The fixed position at the centre of a Maidenhead locator, as JO62qm</source>
        <translation>A posição fixa no centro de um localizador Maidenhead, como JO62qm</translation>
    </message>
    <message>
        <source>The symbol, by table and code (/&gt;) or by name (car)</source>
        <translation>O símbolo, por tabela e código (/&gt;) ou por nome (car)</translation>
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
        <translation>Saída</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>Só CHINA</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bipe</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Deslig. auto</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>Alta altitude</translation>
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
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>Freq. Tx/RX CTCSS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>SmartBeaconing</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>Tela</translation>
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
        <translation>Rota digi</translation>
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
        <translation>Atraso PTT</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>Map fix</source>
        <translatorcomment>The offset Chinese maps apply to positions</translatorcomment>
        <translation>Corrigir mapa</translation>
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
        <translation> Ativar</translation>
    </message>
    <message>
        <source>90 Min Off</source>
        <translation>Desligar em 90 min</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Wait RX free</source>
        <translation>Esperar canal livre</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>Ativar digi</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translatorcomment>The alias the digipeater answers to (WIDE1, WIDE2)</translatorcomment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>Texto status</translation>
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
        <translation>Vel. baixa</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translatorcomment>Smart beaconing: the beacon interval at low speed</translatorcomment>
        <translation>Taxa lenta</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>Vel. alta</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>Taxa rápida</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translatorcomment>Smart beaconing: corner pegging slope</translatorcomment>
        <translation>Incl. curva</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>Ângulo curva</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>Tempo curva</translation>
    </message>
    <message>
        <source>Virtual Gps Position</source>
        <translation>Posição do GPS virtual</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>RQ817 settings (*.json);;All files (*)</source>
        <translation>Configurações do RQ817 (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>Salvar as configurações</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>não existe o idioma &quot;%1&quot;; os idiomas são %2.</translation>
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
        <translation>utilizável</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable, or enter its device in the [Ports] section of %1.
</source>
        <translation>Nenhuma porta serial foi encontrada. Conecte o cabo do rastreador, ou informe seu dispositivo na seção [Ports] de %1.
</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>give one settings file at most; see rq817-config --help</source>
        <translation>indique no máximo um arquivo de configurações; veja rq817-config --help</translation>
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
        <translation>Uso: rq817-config [--help] [--version] [--lang IDIOMA] [ARQUIVO]

Configura o rastreador APRS RQ817 pelo cabo serial: escolha a porta, clique em
Ler config. e reinicie o rastreador, mude o que precisar, clique em Gravar config.

  ARQUIVO    um arquivo de configurações mostrado ao iniciar, pronto para gravar
  --help     mostrar este texto e sair
  --version  mostrar a versão do programa e sair
  --lang     o idioma (en, de, es, ja, pt_BR, ru, zh_CN); senão, o lembrado
             do menu Idioma da janela

rq817ctl faz o mesmo pela linha de comando; rq817-sim é um rastreador simulado
em um pseudoterminal para experimentar os dois sem um rastreador.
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
        <translation>%1 não foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Tracker version: %1
</source>
        <translation>Versão do rastreador: %1
</translation>
    </message>
    <message>
        <source>Saved by: %1
</source>
        <translation>Salvo por: %1
</translation>
    </message>
    <message>
        <source>Saved: %1
</source>
        <translation>Salvo em: %1
</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>the write failed</source>
        <translation>a gravação falhou</translation>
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
        <translation>Gravado</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>Ler config.</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>Gravar config.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (Ctrl+O)</source>
        <translation>Mostrar as configurações guardadas em um arquivo (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (Ctrl+S)</source>
        <translation>Salvar as configurações mostradas em um arquivo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Tráfego...</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (Ctrl+T)</source>
        <translation>O que passa pelo cabo, nos dois sentidos (Ctrl+T)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The language is not remembered for the next start: %1</source>
        <translation>O idioma não será lembrado no próximo início: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aberto %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>. Não foi guardado entre os arquivos usados recentemente: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>The settings files used last (Ctrl+Shift+O)</source>
        <translation>Os arquivos de configurações usados por último (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>No files opened or saved yet</source>
        <translation>Nenhum arquivo aberto ou salvo ainda</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is dropped from the list.</source>
        <translation>%1 não existe mais; foi retirado da lista.</translation>
    </message>
    <message>
        <source>Position...</source>
        <translation>Posição...</translation>
    </message>
    <message>
        <source>Make the virtual GPS position from coordinates or a locator (%1)</source>
        <translation>Formar a posição do GPS virtual a partir de coordenadas ou de um localizador (%1)</translation>
    </message>
    <message>
        <source>Plot smart beaconing...</source>
        <translation>Gráfico do SmartBeaconing...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Ler o rastreador de volta e comparar com os valores gravados (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>Verificar espera terminar a leitura ou gravação em andamento.</translation>
    </message>
    <message>
        <source>The Symbol box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <translation>A caixa Símbolo só aceita / ou \, então não é possível definir um overlay ali; um texto de posição fixa pode levá-lo.</translation>
    </message>
    <message>
        <source>The Symbol and Overlay boxes name no APRS symbol.</source>
        <translation>As caixas Símbolo e Overlay não formam nenhum símbolo APRS.</translation>
    </message>
    <message>
        <source>Symbol: %1 (%2)</source>
        <translation>Símbolo: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>, geralmente sem SSID</translation>
    </message>
    <message>
        <source>, usually with SSID -%1</source>
        <translation>, geralmente com SSID -%1</translation>
    </message>
    <message>
        <source> (%1 more: point here to read all)</source>
        <translation> (mais %1: aponte aqui para ler todas)</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (mais %1)</translation>
    </message>
    <message>
        <source>Choose Symbol by Name...	%1</source>
        <translation>Escolher símbolo pelo nome...	%1</translation>
    </message>
    <message>
        <source>Choose symbol</source>
        <translation>Escolher símbolo</translation>
    </message>
    <message>
        <source>APRS frequencies</source>
        <translation>Frequências APRS</translation>
    </message>
    <message>
        <source>Choose Symbol...</source>
        <translation>Escolher símbolo...</translation>
    </message>
    <message>
        <source>%1 Choose another by name (%2)</source>
        <translation>%1 Escolher outro pelo nome (%2)</translation>
    </message>
    <message>
        <source>%1

Click to go to the %2 box.</source>
        <translation>%1

Clique para ir à caixa %2.</translation>
    </message>
    <message>
        <source>Exit waits for the write to end.</source>
        <translation>Sair espera terminar a gravação.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>Fechar espera terminar a gravação.</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (guardado como %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translation> (sem cópia de segurança: %1)</translation>
    </message>
    <message>
        <source> (no backup kept)</source>
        <translation> (sem cópia de segurança)</translation>
    </message>
    <message>
        <source>Just plugged in: %1</source>
        <translation>Recém-conectado: %1</translation>
    </message>
    <message>
        <source>%1 was just plugged in</source>
        <translation>%1 acabou de ser conectado</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Replace them?</source>
        <translation>As configurações mostradas foram alteradas à mão e não foram gravadas nem salvas. Substituí-las?</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved. Drop them?</source>
        <translation>As configurações mostradas foram alteradas à mão e não foram gravadas nem salvas. Descartá-las?</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>Nenhuma: ao centésimo de minuto</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 dígito: ao décimo de minuto</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 dígitos: ao minuto</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 dígitos: a 10 minutos</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 dígitos: ao grau</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Locator</source>
        <translatorcomment>Maidenhead locator</translatorcomment>
        <translation>Localizador</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>L&amp;atitude:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitude:</translation>
    </message>
    <message>
        <source>Lo&amp;cator:</source>
        <translation>Lo&amp;calizador:</translation>
    </message>
    <message>
        <source>Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which places the position at its centre.</source>
        <translation>Graus decimais (30.5833, -70.25) ou graus e minutos (30 35.00 N, 114 17.00 E); ou um localizador Maidenhead de 4, 6 ou 8 caracteres (OM70do), que coloca a posição no seu centro.</translation>
    </message>
    <message>
        <source>Close-up map</source>
        <translation>Mapa de detalhe</translation>
    </message>
    <message>
        <source>Symbol and text</source>
        <translation>Símbolo e texto</translation>
    </message>
    <message>
        <source>Symbol table or overlay</source>
        <translation>Tabela de símbolos ou overlay</translation>
    </message>
    <message>
        <source>Symbol code</source>
        <translation>Código do símbolo</translation>
    </message>
    <message>
        <source>Pic&amp;k...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Símbolo:</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translation>Aceita &amp;mensagens (o texto começa com =)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity</translatorcomment>
        <translation>&amp;Ambiguidade:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Potência, altura, ganho</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>Enviá-los (&amp;extensão PHG)</translation>
    </message>
    <message>
        <source>&amp;Power:</source>
        <translation>&amp;Potência:</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Unidade de altura</translation>
    </message>
    <message>
        <source>&amp;Height above average terrain:</source>
        <translation>&amp;Altura acima do terreno médio:</translation>
    </message>
    <message>
        <source>&amp;Gain:</source>
        <translation>&amp;Ganho:</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Direção:</translation>
    </message>
    <message>
        <source>Position text</source>
        <translation>Texto de posição</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>The position box holds &quot;%1&quot;, which is no position: %2 Fields changed make a new one.</source>
        <translation>A caixa de posição contém “%1”, que não é uma posição: %2 Os campos alterados formam uma nova.</translation>
    </message>
    <message>
        <source>/ (primary), \ (alternate) or an overlay, 0 to 9 or A to Z</source>
        <translation>/ (primária), \ (alternativa) ou um overlay, de 0 a 9 ou de A a Z</translation>
    </message>
    <message>
        <source>The symbol table is missing: give %1.</source>
        <translation>Falta a tabela de símbolos: indique %1.</translation>
    </message>
    <message>
        <source>The symbol code is missing: give one character from ! to ~.</source>
        <translation>Falta o código do símbolo: indique um caractere de ! a ~.</translation>
    </message>
    <message>
        <source>The symbol table &apos;%1&apos; is none of %2.</source>
        <translation>A tabela de símbolos “%1” não é nenhuma de %2.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is no character from ! to ~.</source>
        <translation>O código de símbolo “%1” não é um caractere de ! a ~.</translation>
    </message>
    <message>
        <source>Sent as %1: %2.</source>
        <translation>Enviado como %1: %2.</translation>
    </message>
    <message>
        <source>No PHG extension: the text ends with the symbol.</source>
        <translation>Sem extensão PHG: o texto termina com o símbolo.</translation>
    </message>
    <message>
        <source>The text would have %1 characters; the position box holds %2.</source>
        <translation>O texto teria %1 caracteres; a caixa de posição comporta %2.</translation>
    </message>
</context>
<context>
    <name>rq817::SmartBeaconingPlot</name>
    <message>
        <source>speed (as the tracker counts it)</source>
        <translation>velocidade (como o rastreador conta)</translation>
    </message>
    <message>
        <source>Time between beacons</source>
        <translation>Tempo entre balizas</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>intervalo (como o rastreador conta)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>Mudança de rumo que envia uma baliza</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
    </message>
    <message>
        <source>Smart beaconing plot</source>
        <translation>Gráfico do SmartBeaconing</translation>
    </message>
    <message>
        <source>A beacon every %1 at or below speed %2, every %3 at or above speed %4, and every %3 × %4 / speed between (as the tracker counts speed and time). A turn sends one when the heading changes by more than %5° + %6 / speed, at most once every %7; above 180° no turn can.</source>
        <translation>Uma baliza a cada %1 na velocidade %2 ou abaixo, a cada %3 na velocidade %4 ou acima, e a cada %3 × %4 / velocidade entre as duas (como o rastreador conta velocidade e tempo). Uma curva envia uma quando o rumo muda mais de %5° + %6 / velocidade, no máximo uma vez a cada %7; acima de 180° nenhuma curva pode.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> O modo de transmissão mostrado, %1, não envia balizas por eles.</translation>
    </message>
</context>
<context>
    <name>rq817::SymbolPicker</name>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Choose an APRS symbol</source>
        <translation>Escolher um símbolo APRS</translation>
    </message>
    <message>
        <source>Type a name or a code, such as car or /k</source>
        <translation>Digite um nome ou um código, como car ou /k</translation>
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
        <translation>Nome</translation>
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
        <translation>Escolher</translation>
    </message>
    <message>
        <source>No symbol matches &quot;%1&quot;.</source>
        <translation>Nenhum símbolo corresponde a “%1”.</translation>
    </message>
    <message>
        <source>%1 symbols</source>
        <translation>%1 símbolos</translation>
    </message>
    <message>
        <source>1 symbol matches</source>
        <translation>1 símbolo corresponde</translation>
    </message>
    <message>
        <source>%1 symbols match</source>
        <translation>%1 símbolos correspondem</translation>
    </message>
    <message>
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Só os símbolos da tabela alternativa (\) aceitam overlay.</translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>Tráfego da porta</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Valores gravados e guardados no rastreador</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Gravado</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The last verify could not read the tracker; these are the values of the verify before it.</source>
        <translation>A última verificação não conseguiu ler o rastreador; estes são os valores da verificação anterior.</translation>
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
        <translation>Mapa-múndi</translation>
    </message>
    <message>
        <source>Click to place the position there</source>
        <translation>Clique para colocar a posição ali</translation>
    </message>
    <message>
        <source>Marked: %1</source>
        <translation>Marcado: %1</translation>
    </message>
    <message>
        <source>No position marked</source>
        <translation>Nenhuma posição marcada</translation>
    </message>
</context>
</TS>
