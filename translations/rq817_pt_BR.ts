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
    <name>Language</name>
    <message>
        <source>there is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>não existe o idioma &quot;%1&quot;; os idiomas são %2.</translation>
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
</TS>
