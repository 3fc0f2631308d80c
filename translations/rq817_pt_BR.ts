<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>latitude</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>o sul</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>o oeste</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>sem SSID</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>o símbolo “%1”</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>o modo de grande altitude</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 é incomum para “%2”, que costuma usar %3.</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>Para “%1”, as sugestões de SSID do APRS indicam %2; %3 também serve: é uma sugestão, não uma regra.</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>O código de símbolo %1 é uma troca de fluxo do TNC: TNCs e digipeaters podem cortar o pacote ali, por isso nenhum símbolo APRS o usa; escolha outro.</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>O símbolo %1 marca uma repetidora no mapa; um rastreador costuma enviar o símbolo de quem o leva, como /&gt; carro ou /[ pessoa.</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>%1 %2 não é recomendado com %3: do alto, todo digipeater ao alcance ouve a estação; não use caminho ou use no máximo WIDE2-1.</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>%1 %2 aciona digipeaters de preenchimento (fill-in), que atendem estações móveis; uma estação fixa (%3) costuma enviar WIDE2-1, no máximo WIDE2-2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>%1 %2 usa %n salto: use isso só onde a região precisar; WIDE1-1 WIDE2-1 serve para a maioria das estações móveis.</numerusform>
            <numerusform>%1 %2 usa %n saltos: use isso só onde a região precisar; WIDE1-1 WIDE2-1 serve para a maioria das estações móveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>O %1 está ligado, mas a posição fixa não é uma posição APRS, então quem recebe pode não conseguir situar a estação no mapa: %2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>Com o %1 ligado, o rastreador envia o símbolo da posição fixa, %2, e não o da caixa %3, %4: altere-o na posição fixa.</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>%1 %2 é menor que 60: se o rastreador conta segundos, em velocidade ele envia beacon mais de uma vez por minuto, o que congestiona o canal.</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>América do Norte, Chile, Colômbia, Indonésia, Malásia</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>Europa, Rússia, África do Sul</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>China, Hong Kong, Taiwan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>Argentina, Uruguai</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>a ISS (caminho ARISS)</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>A frequência %1 MHz está fora da faixa de 2 m (144 a 148 MHz).</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>A frequência %1 MHz não é a frequência APRS de nenhuma região.</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailândia</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>Na %1 falta a letra do hemisfério: ela termina em %2 ou %3, não em &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>A %1 tem &apos;%2&apos; onde deveria estar o ponto decimal.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>A %1 tem &apos;%2&apos; onde deveria haver um dígito.</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>A %1 tem um dígito depois de um espaço: só os últimos dígitos podem ser espaços.</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>%1 com minutos acima de 59: %2.</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 acima de %2 graus: %3.</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>Uma posição começa com ! ou =, não com &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translatorcomment>Overlay: kept as &quot;o overlay&quot;, as Brazilian APRS users and the window&apos;s caption say; &quot;sobreposição&quot; was replaced.</translatorcomment>
        <translation>A tabela de símbolos é &apos;%1&apos;: ela deve ser / ou \ ou um overlay, de 0 a 9 ou de A a Z.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>O código de símbolo &apos;%1&apos; não é um caractere imprimível.</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>Um localizador tem 4, 6 ou 8 caracteres, como JO62 ou JO62qm; este tem %1.</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>uma letra de A a R</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>um dígito</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>uma letra de A a X</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>O caractere %1 do localizador, &apos;%2&apos;, não é %3.</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translation>Curta demais: uma posição tem pelo menos %1 caracteres, até o código do símbolo; esta tem %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>&apos;%1&apos; não é uma extensão PHG: ela é formada por PHG e quatro dígitos.</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>A longitude tem %n espaço e a latitude %1: ambas deixam em branco os mesmos dígitos.</numerusform>
            <numerusform>A longitude tem %n espaços e a latitude %1: ambas deixam em branco os mesmos dígitos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>&quot;%1&quot;, nenhum símbolo APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Posição fixa (GPS virtual %1): %2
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
        <translatorcomment>&quot;Recomendação&quot; rather than &quot;Conselho&quot;: these are recommendations on the APRS conventions, as Brazilian software says them.</translatorcomment>
        <translation>Recomendação: %1
</translation>
    </message>
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  Extensão %1: %2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  Comentário: &quot;%1&quot;
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  Ambiguidade: %n dígito final está em branco; a posição é o canto sudoeste da área que ele deixa em aberto
</numerusform>
            <numerusform>  Ambiguidade: os últimos %n dígitos estão em branco; a posição é o canto sudoeste da área que eles deixam em aberto
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>polícia, xerife</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>digipeater</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>telefone</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>cluster DX</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>gateway de HF</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>aeronave pequena</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>estação móvel de satélite</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>cadeira de rodas (deficiente)</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>moto de neve</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Cruz Vermelha</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>Escoteiros</translation>
    </message>
    <message>
        <source>house (QTH)</source>
        <translation>casa (QTH)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>ponto vermelho</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>círculo (obsoleto)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>não atribuído (círculo numerado 1)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>não atribuído (círculo numerado 2)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>não atribuído (círculo numerado 3)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>não atribuído (círculo numerado 4)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>não atribuído (círculo numerado 5)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>não atribuído (círculo numerado 6)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>não atribuído (círculo numerado 7)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>não atribuído (círculo numerado 8)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>não atribuído (círculo numerado 9)</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>incêndio</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>acampamento (operação portátil)</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>motocicleta</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>locomotiva</translation>
    </message>
    <message>
        <source>car</source>
        <translation>carro</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>servidor de arquivos</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>previsão futura de furacão (ponto)</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>posto de socorro</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS ou PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>canoa</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>não atribuído</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>olho (eventos)</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>veículo agrícola (trator)</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>quadrícula (6 caracteres)</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>hotel</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>estação de rede TCP/IP pelo ar</translation>
    </message>
    <message>
        <source>school</source>
        <translation>escola</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>usuário de PC</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>estação NTS</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>police</source>
        <translation>polícia</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>motor-home</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>ônibus espacial</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>ônibus</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV (televisão amadora)</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>posto do Serviço Meteorológico Nacional</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helicóptero</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>veleiro</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>pessoa (corredor)</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>triângulo (estação de radiogoniometria)</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>correio, agência postal</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>aeronave grande</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>estação meteorológica</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>antena parabólica</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>ambulância</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>posto de comando de incidentes</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>corpo de bombeiros</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>cavalo (equestre)</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>caminhão de bombeiros</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>planador</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>hospital</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translation>IOTA (ilhas no ar)</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>jipe</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>caminhão</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>notebook</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>repetidora Mic-E</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>nó (alvo preto)</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC (centro de operações de emergência)</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translation>rover (cachorro)</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>quadrícula mostrada acima de 128 milhas</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>repetidora</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>navio (barco a motor)</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>parada de caminhões</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>caminhão (carreta)</translation>
    </message>
    <message>
        <source>van</source>
        <translation>van</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>ponto de água</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS (Unix)</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>antena Yagi no QTH</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>Unsure: no settled Portuguese term known for the TNC stream switch symbol.</translatorcomment>
        <translation>troca de fluxo do TNC</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1 com overlay %2</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>emergência</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>digipeater (estrela verde)</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>banco ou caixa eletrônico</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>usina elétrica</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>gateway (IGate)</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>local de acidente ou incidente</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>nublado</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO, observação da Terra MODIS</translation>
    </message>
    <message>
        <source>church</source>
        <translation>igreja</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>Escoteiras</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>ambíguo (ponto de interrogação grande)</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>ponto de destino</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>círculo (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>nó 802.11 ou outro nó de rede</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>posto de gasolina</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>parque, área de piquenique</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>aviso (bandeira meteorológica)</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>carro ou outro veículo</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>quiosque de informações</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>furacão, tempestade tropical</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>caixa (DTMF, RFID, XO)</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>Guarda Costeira</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>depósito</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>fumaça</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>névoa seca, perigo</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>pancada de chuva</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>portátil Kenwood</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>farol</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS (sistema de rádio auxiliar militar)</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>boia de navegação</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>estacionamento</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>terremoto</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>restaurante</translation>
    </message>
    <message>
        <source>satellite, PACSAT</source>
        <translation>satélite, PACSAT</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>tempestade com raios</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>ensolarado</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>auxílio à navegação VORTAC</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>posto do Serviço Meteorológico Nacional (verde)</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>farmácia</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>rádios e dispositivos</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>nuvem-parede, ou pessoas por overlay</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>dispositivo GPS</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>outra aeronave</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>posto meteorológico</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>chuva</translation>
    </message>
    <message>
        <source>ARRL, ARES, Winlink, D-STAR</source>
        <translation>ARRL, ARES, Winlink, D-STAR</translation>
    </message>
    <message>
        <source>civil defence triangle (RACES, SATERN)</source>
        <translation>triângulo da defesa civil (RACES, SATERN)</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>spot DX por indicativo</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>granizo miúdo</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>nuvem funil</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>bandeiras de ventania</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>loja, feira de radioamadores</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>caixa ou ponto de interesse</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>zona de obras (escavadeira)</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>veículo especial (SUV, quadriciclo, 4x4)</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>área (caixa, círculo, linha)</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>sinal de valor (3 dígitos)</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>triângulo (para overlays)</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>círculo pequeno</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>banheiros</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>navio ou outro barco</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>tornado</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>caminhão (para overlays)</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>van (para overlays)</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>inundação, avalanche, deslizamento</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>destroços ou obstrução</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>abrigo</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>casa de HF (casa com antena de HF)</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>aeronave autônoma</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>drone</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>aeronave elétrica</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>hovercraft</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>jato</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>míssil</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>aeronave a hélice</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>aeronave remotamente pilotada</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>aeronave movida a energia solar</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>aeronave de decolagem vertical</translation>
    </message>
    <message>
        <source>experimental aircraft</source>
        <translation>aeronave experimental</translation>
    </message>
    <message>
        <source>ARES</source>
        <translation>ARES</translation>
    </message>
    <message>
        <source>D-STAR</source>
        <translation>D-STAR</translation>
    </message>
    <message>
        <source>RSGB (Radio Society of Great Britain)</source>
        <translation>RSGB (Radio Society of Great Britain)</translation>
    </message>
    <message>
        <source>RACES</source>
        <translation>RACES</translation>
    </message>
    <message>
        <source>SATERN (Salvation Army)</source>
        <translation>SATERN (Exército da Salvação)</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>repetidora C4FM Yaesu</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>dirigível</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>balão tripulado</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>balão cativo</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>balão de pressão constante (longa duração)</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>balão lançador de foguete (rockoon)</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>balão de volta ao mundo</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>usuário DTMF móvel</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>usuário DTMF com portátil</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>usuário DTMF em casa</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>relatório DTMF do EchoLink</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>relatório DTMF do IRLP</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>relatório RFID</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>relatório DTMF do AllStar</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>relatório D-STAR</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>notebook OLPC (XO)</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>clube de radioamadores</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>loja de eletrônicos</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>feira de radioamadores</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>loja de ferragens</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>carro elétrico a bateria</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>carro a etanol</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>carro a célula de combustível ou hidrogênio</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>veículo caseiro</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>carro híbrido plug-in</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>carro movido a energia solar</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>descontaminação</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>cantina móvel SATERN</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>aeroporto</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>atracadouro de balsas</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>heliporto</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>estação ferroviária</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>rodoviária</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>VLT ou metrô</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>terminal portuário</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>digipeater WIDE1-1</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>digipeater de entrada alternativa</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>digipeater com energia de emergência</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>digipeater com IGate</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>digipeater WIDEn-N com bloqueio de caminho (trapping)</translation>
    </message>
    <message>
        <source>PacComm digipeater</source>
        <translation>digipeater PacComm</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>digipeater SSn-N</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>digipeater experimental</translation>
    </message>
    <message>
        <source>viscous digipeater</source>
        <translation>digipeater viscoso (com atraso)</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>digipeater WIDEn-N, SSn-N com bloqueio (trapping)</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translatorcomment>glossary-skip: beacon: a maritime or aviation distress beacon, which Brazil officially calls &quot;radiobaliza&quot;, not an APRS beacon.</translatorcomment>
        <translation>ELT ou EPIRB (radiobaliza de socorro)</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>erupção vulcânica ou lava</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>névoa seca</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>neve levada pelo vento</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>poeira ou areia levada pelo vento</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>nevoeiro</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>IGate só de recepção</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>nó PSKmail</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>IGate transmissor, 1 salto</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>IGate transmissor, 2 saltos</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>perigo de metano</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>detector de radiação</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>resíduos perigosos</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>caveira e ossos cruzados</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>bebê a bordo (carrinho de bebê)</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>esquiador</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>corredor</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>caminhante</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>casa com energia de 50 Hz</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>casa com energia de 60 Hz</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>casa com bateria ou fora da rede</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>casa com energia renovável combinada</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>casa com energia de emergência</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>casa com energia geotérmica</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>casa com energia hidrelétrica</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>casa, operador presente</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>casa com energia solar</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>casa com energia eólica</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>local de acidente de carro</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>incidente perigoso</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>local de acidente com vários veículos</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>engavetamento</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>acidente com caminhão</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>nó AllStar</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>nó EchoLink</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>repetidora IRLP</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>área de concentração</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink e IRLP (VoIP)</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES (VoIP da Yaesu)</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>nó de rede 802.11</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>nó de rede 802.11g</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>Field Day</translation>
    </message>
    <message>
        <source>Islands on the Air</source>
        <translation>Ilhas no Ar (IOTA)</translation>
    </message>
    <message>
        <source>Summits on the Air</source>
        <translation>Cumes no Ar (SOTA)</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>coal power plant</source>
        <translation>usina a carvão</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>usina de emergência</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>usina geotérmica</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>usina hidrelétrica</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>usina nuclear</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>energia portátil</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>usina de energia renovável</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>usina solar</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>usina a turbina</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>usina eólica</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>ônibus sobre trilhos ou bonde</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>trem metropolitano</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>trem a diesel</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>trem elétrico</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>trem de carga</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>teleférico (gôndola)</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>trem de alta velocidade</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>funicular (plano inclinado)</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>trem elevado</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>monotrilho</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>trem de passageiros</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>trem a vapor</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>terminal ferroviário (estação)</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>metrô</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>trem turístico</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>rádio Alinco</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>dispositivo Byonics</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>rádio Icom</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>rádio Kenwood</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>rádio Yaesu ou Standard</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV (quadriciclo)</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>clínica</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>abrigo com energia de emergência</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>prédio público</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>necrotério</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>triagem</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>naufrágio</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>barco de passeio</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>navio cargueiro</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>barco de mergulho</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>barco de emergência ou transporte médico</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>barco de pesca</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>embarcação de alta velocidade</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>jet ski</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>barco policial</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>navio militar</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>plataforma de petróleo</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>lancha de praticagem</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>torpedo</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>barco de busca e salvamento</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>rebocador</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>submarino ou operações subaquáticas</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>veículo de efeito solo</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>navio de passageiros (balsa)</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>grande veleiro</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>trator de esteira, veículo de construção</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>caminhão de combustível</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>limpa-neve</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>caminhão-tanque</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>caminhão-tanque de cloro</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>caminhão de produtos perigosos</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>avalanche</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>medidor de enchente verde</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>deslizamento de lama</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>medidor de enchente normal (azul)</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>medidor de enchente vermelho</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>bloqueio por neve</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>medidor de enchente amarelo</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>não é possível criar %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 aparece duas vezes.</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>deve ser true, false ou &quot;greyed&quot;</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>deve ser texto entre aspas</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>deve ser um de &quot;%1&quot; (é %2)</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1 (é %2)</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 não cabe em um arquivo de configurações.</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>este não é um arquivo de configurações do RQ817 (&quot;format&quot; deve ser &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>o arquivo tem a versão de formato %1; este programa lê a versão %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; deve ser texto entre aspas.</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; deve ser uma data e hora como &quot;2026-12-16T21:40:00Z&quot;.</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>o arquivo deve conter seus valores em &quot;settings&quot;: { ... }.</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>falta a configuração &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>Linha 1: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>Linha %1: este não é um arquivo de configurações (%2).</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>Linha 1: este não é um arquivo de configurações (deve ser um objeto, { ... }).</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 não foi salvo: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>configuração desconhecida %1; não seria &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>configuração desconhecida %1: o rastreador não tem nenhuma configuração com esse nome.</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>Linha %1: falta uma vírgula no fim da linha.</translation>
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
                      pelo nome, a posição fixa decodificada e recomendações sobre
                      as convenções do APRS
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
                      mais novo primeiro (o menu Abrir recente da janela lista os
                      mesmos)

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
        <translatorcomment>glossary-skip: Exit: &quot;status de saída&quot; is the exit status of the program, not the Exit button.</translatorcomment>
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
        <translation>Não guardado entre os arquivos usados por último: %1</translation>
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
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 foi retirado da lista: %2.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>O idioma das mensagens e da ajuda: %1; um idioma sem tradução é o inglês. Sem esta opção, o do sistema.</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>rumo %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>rumo desconhecido</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>velocidade %1 nós (%2 km/h)</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>velocidade desconhecida</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>omnidirecional</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>direção indefinida</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>melhor na direção %1° (%2)</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translation>radiogoniometria: sinal S%1, %2 ft (%3 m) acima do terreno médio, %4 dBi, %5</translation>
    </message>
    <message>
        <source>range %1 mi (%2 km)</source>
        <translation>alcance %1 mi (%2 km)</translation>
    </message>
</context>
<context>
    <name>FieldAssignments</name>
    <message>
        <source>is no state of a check box: give on or off</source>
        <translation>não é um estado de caixa de seleção: informe on ou off</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>não é uma opção aqui: informe um de %1</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>não é um item da lista: informe um de %1</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>aceita só dígitos</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>não é uma posição. </translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>não é um símbolo APRS: seu código deve ser um caractere imprimível</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>não nomeia nenhum símbolo: informe um nome, como car, ou uma tabela e um código, como /&gt;</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>não corresponde ao nome nem ao código de nenhum símbolo</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translatorcomment>Modo TX: the caption of Trans Mode; Brazilian hams say TX for transmission.</translatorcomment>
        <translation>o modo TX é %1</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>os campos são %1; os atalhos, %2</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translation>não é uma alteração: informe NAME=VALUE, como Callsign=AB1CDE</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>não é um campo de um arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>não passa na verificação da gravação: </translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 aparece acinzentado na janela: %2.</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition não é uma posição APRS: %1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>não foi definido: com novas coordenadas não seria possível manter o símbolo e o resto da posição fixa %1, então informe o texto inteiro como VirtualGpsPosition=... O texto atual não é uma posição APRS: %2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>contém &quot;%1&quot;, um caractere de controle que não pode ser digitado</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>é mais longo que a caixa, que comporta %n caractere</numerusform>
            <numerusform>é mais longo que a caixa, que comporta %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>A posição fixa mantém sua ambiguidade: %n dígito final está em branco, então os outros veem o ponto só com essa precisão.</numerusform>
            <numerusform>A posição fixa mantém sua ambiguidade: os últimos %n dígitos estão em branco, então os outros veem o ponto só com essa precisão.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>é um overlay: a caixa %1 aceita só / ou \; digite-o na posição fixa (VirtualGpsPosition)</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>corresponde a %n símbolo: %1; informe a tabela e o código</numerusform>
            <numerusform>corresponde a %n símbolos: %1; informe a tabela e o código de um deles</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>A posição fixa (%1) %2 não é uma posição APRS, então seu símbolo ficou como estava: %3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>A posição fixa (%1) também tem o símbolo %2 %3.</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>“%1” está desmarcado</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>“%1” está desmarcado, e o rastreador só recebe a posição enquanto ele estiver marcado</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>“%1” está marcado</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>deve ser um número inteiro de %1 a %2 (uma leitura pode mostrar de %3 a %4)</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>deve ser um número inteiro de 0 a %1, em dígitos (uma leitura pode mostrar até %2)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>contém &quot;%1&quot;, um caractere que o rastreador não aceita</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contém uma quebra de linha</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>deve estar vazio: o rastreador não tem essa configuração</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>deve ser um de %1</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translatorcomment>&quot;Acinzentado&quot; for greyed, as the man pages say it; &quot;desativado&quot; would read as switched off.</translatorcomment>
        <translation>deve estar marcado, desmarcado ou acinzentado</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>Um número inteiro de 0 a %1</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>Um caractere</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>Um dos itens da lista</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on ou off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>Um de %1</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>deve ter no máximo %n caractere</numerusform>
            <numerusform>deve ter no máximo %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Até %n caractere</numerusform>
            <numerusform>Até %n caracteres</numerusform>
        </translation>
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
        <translatorcomment>&quot;Caminho&quot; is what Brazilian hams call the digipeater path; &quot;rota&quot; was replaced.</translatorcomment>
        <translation>Caminho</translation>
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
        <translation>Texto de status</translation>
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
        <translatorcomment>Written out, not &quot;GPS virt.&quot;, so that messages can name the box by its caption.</translatorcomment>
        <translation>GPS virtual</translation>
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
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>Até %n caractere: uma posição no formato APRS, como %1</numerusform>
            <numerusform>Até %n caracteres: uma posição no formato APRS, como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>Não é enviado ao rastreador</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>De %2 a %n letras e dígitos, como %1</numerusform>
            <numerusform>De %2 a %n letras e dígitos, como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Quatro dígitos: de %2 a %3 segundos</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>MHz, no formato %4, como %1</translation>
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
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 conteria uma quebra de linha</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 não seria encontrado de novo na leitura</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>não pode ser gravado (%1)</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>o sistema recusou</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>não é possível criar sua pasta %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>não é possível criar seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>está travado por outro programa%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> em %1</translation>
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
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>Valores padrão carregados</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>omnidirecional</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>direcional, melhor na direção %1° (%2)</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translation>%1 W, %2 ft (%3 m) acima do terreno médio, %4 dBi, %5, cerca de %6 mi (%7 km)</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>direção indefinida</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>este usuário não pode usar %1: ele pertence ao grupo %2. Adicione o usuário a esse grupo (sudo usermod -aG %2 $USER) e entre de novo.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>, %1 (processo %2)</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processo %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translation>%1 está em uso por %2. Feche-o e tente de novo.</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>%1 não pode ser travado: nenhuma das pastas para arquivos de trava (%2) pode ser gravada.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>não foi possível abrir %1 (%2).</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>não é um dispositivo serial</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>em uso por %1</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>em uso pelo processo %1</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>em uso</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>não pode ser travada</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberta</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 não existe. Conecte o adaptador ou escolha outra porta.</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 não existe. Conecte o adaptador ou corrija a linha %2= na seção [Ports] do RUDEdar.ini.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 não é um dispositivo serial. Corrija a linha %2= na seção [Ports] do RUDEdar.ini.</translation>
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
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 não é um dispositivo serial.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>%1 não pode ser examinado (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>não é possível dar um nome a %1: de %2 a %3 estão todos ocupados na seção [Ports] de %4. Remova uma linha que não seja mais necessária.</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>%1 não tem dispositivo</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>não é possível dar um nome a %1: %2 não pode ser gravado: %3.</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>A porta</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 não pode ser aberta: %2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>ainda não há configurações de porta salvas (uma leitura ou gravação as salva)</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>a porta recusa os parâmetros de linha %1.</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>a porta não conhece o controle de fluxo %1.</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>um nome de porta é COM seguido de seu número.</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>uma porta ainda está aberta; aguarde o fim da tarefa em andamento.</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>só é possível usar COM%1 a COM%2.</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>a porta recusa um limiar de recepção de um byte.</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>o tamanho salvo do buffer de recepção não é um número utilizável.</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>o tamanho salvo do buffer de transmissão não é um número utilizável.</translation>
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

  ARQUIVO    um arquivo de configurações mostrado ao iniciar, pronto para
             Gravar config.
  --help     mostrar este texto e sair
  --version  mostrar a versão do programa e sair
  --lang     o idioma (en, de, es, ja, pt_BR, ru, zh_CN); senão, o lembrado
             do menu Idioma da janela

rq817ctl faz o mesmo pela linha de comando; rq817-sim é um rastreador simulado
em um pseudoterminal para experimentar os dois sem um rastreador.
</translation>
    </message>
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>--lang precisa de um idioma; veja rq817-config --help</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>opção desconhecida %1; veja rq817-config --help</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 está aberta; a porta não pode mudar até ser fechada.</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>não existe a porta %1; as portas são de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 recusa os parâmetros de linha %2 (%3).</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 recusa o handshake %2 (%3).</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>um limiar de recepção não pode ser negativo (%1).</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translation>um buffer de recepção de %1 bytes é pequeno demais.</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translation>um buffer de transmissão de %1 bytes é pequeno demais.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 já está aberta.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 não está aberta.</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 não aceitou os bytes a enviar (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>%1 (%2) foi perdida: o dispositivo sumiu.</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 não enviou o que recebeu: o dispositivo não aceitou nada por %n segundo. O cabo ou o adaptador travou?</numerusform>
            <numerusform>%1 não enviou o que recebeu: o dispositivo não aceitou nada por %n segundos. O cabo ou o adaptador travou?</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>A linha %1= na seção [Ports] do RUDEdar.ini não indica nenhum dispositivo: informe um, como %1=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>Nenhum dispositivo foi informado para %1 na seção [Ports] do RUDEdar.ini: adicione uma linha como %1=/dev/ttyUSB0.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 não contém uma lista de arquivos; a lista começa do zero.</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>esse arquivo ou pasta não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 não pode ser gravado: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sua pasta não existe</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>é maior que %1 KiB</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>está protegido contra gravação</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>outro programa o mantém aberto</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>número de série %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translation>Ler config.</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Lido com sucesso</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>Nenhuma configuração veio do rastreador.</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>Leitura incompleta: a linha %1 não chegou.</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>Leitura incompleta: as linhas %1 e %2 não chegaram.</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>%1 foi perdida.</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>“Gravar config.” ainda está em andamento; aguarde o fim.</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>Gravação bem-sucedida!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>Falha na gravação, tente novamente!</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>“Ler config.” ainda está em andamento; clique primeiro em “Parar”.</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>Gravação interrompida: a porta foi fechada.</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>Gravação interrompida: %1 foi perdida.</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>Gravação interrompida: %1 parou de aceitar bytes.</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>(%1 não pôde ser salvo em %2: %3.)</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>Conexão bem-sucedida</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>Reinicie o RQ817... Conexão %1/30 tentativas...</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>Gravando... </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>Porta %1 aberta, conectando...</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>O rastreador pode conter uma mistura de configurações antigas e novas; gravar de novo corrige isso.</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>Falha na gravação: o rastreador parou de responder depois do comando %1 de %2.</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>Reinicie o rastreador em até 15 segundos depois de iniciar a leitura e verifique o cabo e a porta.</translation>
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
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 está vazio: informe um número inteiro de 0 a 999.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1 &quot;%2&quot; não é um número inteiro de 0 a 999.</translation>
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
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>Nenhuma porta serial pode ser usada. </translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>Um dispositivo serial foi encontrado (%1), mas não tem nome de %2 a %3: a seção [Ports] de %4 está cheia ou não pode ser gravada.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>Nenhuma porta serial foi encontrada. Conecte o cabo do rastreador e inicie o programa de novo, ou informe seu dispositivo na seção [Ports] de %1.</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Nenhuma porta serial foi encontrada: os dispositivos indicados na seção [Ports] de %1 não estão presentes agora (%2). Conecte o cabo do rastreador e inicie o programa de novo.</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>Uma porta serial foi encontrada (%1), mas o programa abre só de %2 a %3: dê ao adaptador um desses números no Gerenciador de Dispositivos.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Nenhuma porta serial foi encontrada. Conecte o cabo do rastreador e inicie o programa de novo.</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message numerus="yes">
        <source>%1 %2 ... %Ln earlier bytes left out
</source>
        <extracomment>The time and TX or RX stay as they are: they are the log&apos;s columns.</extracomment>
        <translation>
            <numerusform>%1 %2 ... %Ln byte anterior omitido
</numerusform>
            <numerusform>%1 %2 ... %Ln bytes anteriores omitidos
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedCoordinates</name>
    <message>
        <source>&apos;%1&apos; has no place in a coordinate: type digits, a decimal point, a minus sign, N, S, E or W.</source>
        <translation>&apos;%1&apos; não cabe em uma coordenada: digite dígitos, um ponto decimal, um sinal de menos, N, S, E ou W.</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>Nada antes de &apos;%1&apos;: a latitude vem primeiro.</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>Dois separadores seguidos: basta um &apos;%1&apos; entre a latitude e a longitude.</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>Duas letras de hemisfério seguidas: %1 e %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>&apos;%1&apos; não é um número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>&apos;%1&apos; não vem depois de nenhum número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>&apos;%1&apos; não é uma letra de hemisfério: elas são N, S, E e W.</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 está sozinha: uma letra de hemisfério acompanha um número.</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 não é um hemisfério para uma %2: ela aceita %3 ou %4.</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>Só os graus levam sinal: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>&apos;%1&apos; tem um sinal de menos e uma letra de hemisfério: informe só um deles.</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translation>%1 minutos: os minutos vão até 59.</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 passa de %3 graus.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>A %1 &apos;%2&apos; dá minutos mas não o hemisfério: acrescente %3 ou %4, ou um sinal de menos para %5.</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>Em &apos;%1&apos; as marcas estão fora do lugar: graus °, minutos &apos;, segundos &quot;.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>%1 %2: %2 go up to 59.</source>
        <translation>%1 %2: os %2 vão até 59.</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>Digite uma %1, como %2.</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 ou 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 ou 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>&apos;%1&apos; é mais de uma %2: digite uma, como %3.</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>Só um ângulo: uma posição é uma latitude e uma longitude, como 30.5833, 114.2833.</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>Quais números são a latitude em &apos;%1&apos;? Coloque uma vírgula entre a latitude e a longitude.</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>Digite uma posição: uma latitude e uma longitude, como 30.5833, 114.2833, ou um localizador, como OL72.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translation>&apos;%1&apos; é lido como %2 ângulos: uma posição é uma latitude e uma longitude. Coloque uma vírgula entre as duas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>&apos;%1&apos; não é uma %2: uma vírgula entre dígitos é uma vírgula decimal, como em 52,52. Para informar a latitude e a longitude juntas, coloque um espaço ou um ponto e vírgula depois da vírgula entre elas, como 52.52, 13.40.</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>Escreva os decimais com ponto, como 30.5833, 114.2833, ou coloque um ponto e vírgula entre a latitude e a longitude, como 30,5833; 114,2833.</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>&apos;%1&apos; tem %n número: um ângulo tem no máximo graus, minutos e segundos. Coloque uma vírgula entre a latitude e a longitude.</numerusform>
            <numerusform>&apos;%1&apos; tem %n números: um ângulo tem no máximo graus, minutos e segundos. Coloque uma vírgula entre a latitude e a longitude.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>Lido de %1 às %2</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>Aberto de %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>gravado em %1 às %2</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>Digitado à mão</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>editado</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>The tracker holds every value written.</source>
        <translation>O rastreador contém todos os valores gravados.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>DIFERE</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>não enviado</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>%n de %1 valores difere: %2</numerusform>
            <numerusform>%n de %1 valores diferem: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>%n de %1 valores difere: %2</numerusform>
            <numerusform>%n de %1 valores diferem: %2</numerusform>
        </translation>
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
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>Erro de gravação, </translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>Says what is checked (at least three characters), not the English text&apos;s &quot;more than three&quot;.</translatorcomment>
        <translation>O indicativo deve ter pelo menos três caracteres</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>O valor de %1 deve ser um caractere.</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 contém um caractere que o rastreador não aceita.</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>O valor de %1 deve ser de %2 a %3.</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>O valor de Intervalo deve ser de %2 a %3.</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>Os valores de longitude e latitude devem estar entre %2 e %3</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>O valor de Tx/Rx deve ter a forma %4.</translation>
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
        <translatorcomment>&quot;Carregar padrão&quot; rather than &quot;Padrão&quot; alone: a button says what it does; it fills in the factory values.</translatorcomment>
        <translation>Carregar padrão</translation>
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
        <source>Save File...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Tráfego...</translation>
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
        <translation>Aberto: %1</translation>
    </message>
    <message>
        <source>. Not kept among the files used last: %1</source>
        <translation>. Não guardado entre os arquivos usados por último: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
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
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Ler o rastreador de volta e comparar com os valores gravados (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>“Verificar” aguarda o fim da leitura ou gravação em andamento.</translation>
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
        <translation>“Sair” aguarda o fim da gravação.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>Fechar a janela aguarda o fim da gravação.</translation>
    </message>
    <message>
        <source> (kept as %1)</source>
        <translation> (guardado como %1)</translation>
    </message>
    <message>
        <source> (no backup kept: %1)</source>
        <translatorcomment>Brazilian users say &quot;backup&quot;; &quot;cópia de segurança&quot; was replaced, as rq817ctl already said &quot;backup&quot;.</translatorcomment>
        <translation> (nenhum backup guardado: %1)</translation>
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
        <source>, SSID -%1 suggested</source>
        <translation>, SSID -%1 sugerido</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>No próximo início, o programa ainda pode usar o idioma escolhido antes: %1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>As configurações mostradas foram alteradas à mão e não foram gravadas nem salvas: ao sair, elas serão perdidas.</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 foi retirado da lista: %2.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>&amp;Ler config.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir r&amp;ecente</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>&amp;Rastreador</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>&amp;Gravar config.</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>Carregar pa&amp;drão</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translation>&amp;Tráfego...</translation>
    </message>
    <message>
        <source>&amp;APRS</source>
        <translation>A&amp;PRS</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Símbolo...</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>&amp;Posição...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>&amp;Frequências...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>&amp;Sobre o rq817-config</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>Nenhum manual está instalado: %1 não está em nenhuma das pastas %2.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>Não foi possível abrir o manual %1: o ambiente de trabalho não tem um programa para ele.</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>Nenhuma versão do rastreador: nenhuma foi lida ainda, ou a última leitura não trouxe nenhuma.</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>O rastreador lido por último informou: %1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>Sobre o rq817-config</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

Configura o rastreador APRS RQ817 pelo seu cabo serial.

Distribuído sob a Licença MIT: livre para usar, alterar e repassar, sem nenhuma garantia.

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translation>Gráfico do Smart&amp;Beaconing...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>Mostrar as configurações guardadas em um arquivo (%1)</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>Salvar as configurações mostradas em um arquivo (%1)</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>O que passa pelo cabo, nos dois sentidos (%1)</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>A caixa %1 só aceita / ou \, então não é possível definir um overlay ali; um texto de posição fixa pode levar um.</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>As caixas %1 e %2 não formam nenhum símbolo APRS.</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>Os arquivos de configurações usados por último (%1)</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>&amp;Linha de status completa</translation>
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
        <translatorcomment>APRS position ambiguity
Mnemonics of the position editor: a latitude, o longitude, c localizador, e escolher, s símbolo, m mensagens, b ambiguidade, x extensão, p potência, l altura, g ganho, d direção, i depois; each letter once.</translatorcomment>
        <translation>Am&amp;biguidade:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Potência, altura, ganho</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translatorcomment>Mnemonics of the position editor: a latitude, o longitude, c localizador, e escolher, s símbolo, m mensagens, b ambiguidade, x extensão, p potência, l altura, g ganho, d direção, i depois; each letter once.</translatorcomment>
        <translation>Enviá-los (e&amp;xtensão PHG)</translation>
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
        <translatorcomment>Mnemonics of the position editor: a latitude, o longitude, c localizador, e escolher, s símbolo, m mensagens, b ambiguidade, x extensão, p potência, l altura, g ganho, d direção, i depois; each letter once.</translatorcomment>
        <translation>A&amp;ltura acima do terreno médio:</translation>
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
        <source>After the symbol</source>
        <translation>Depois do símbolo</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>Depo&amp;is do símbolo:</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>Mantido como está: outra extensão (rumo e velocidade, como 088/036, alcance, como RNG0050) ou um comentário.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinida</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>O texto depois do símbolo começa com a extensão %1, e uma posição leva só uma: desmarque PHG ou remova %1.</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>comentário “%1”</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>Omnidirecional</translation>
    </message>
    <message>
        <source>N</source>
        <comment>PHG direction: compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>PHG direction: compass point</comment>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>PHG direction: compass point</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>PHG direction: compass point</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <comment>PHG direction: compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>PHG direction: compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <comment>PHG direction: compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>PHG direction: compass point</comment>
        <translation>NO</translation>
    </message>
    <message numerus="yes">
        <source>The text would have %n characters; the position box holds %1.</source>
        <translation>
            <numerusform>O texto teria %n caractere; a caixa de posição comporta %1.</numerusform>
            <numerusform>O texto teria %n caracteres; a caixa de posição comporta %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>Sair do programa?</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>Sair do programa?</translation>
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
        <translatorcomment>Brazilian hams say &quot;beacon&quot; (o beacon, enviar beacon); &quot;baliza&quot; was replaced.</translatorcomment>
        <translation>Tempo entre beacons</translation>
    </message>
    <message>
        <source>interval (as the tracker counts it)</source>
        <translation>intervalo (como o rastreador conta)</translation>
    </message>
    <message>
        <source>Heading change that sends a beacon</source>
        <translation>Mudança de rumo que envia um beacon</translation>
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
        <translation>Um beacon a cada %1 na velocidade %2 ou abaixo, a cada %3 na velocidade %4 ou acima, e a cada %3 × %4 / velocidade entre as duas (como o rastreador conta velocidade e tempo). Uma curva envia um quando o rumo muda mais de %5° + %6 / velocidade, no máximo uma vez a cada %7; acima de 180°, nenhuma curva envia.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> O modo TX mostrado, %1, não envia beacons por essas regras.</translation>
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
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Só os símbolos da tabela alternativa (\) aceitam overlay.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n símbolo</numerusform>
            <numerusform>%n símbolos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol matches</source>
        <translation>
            <numerusform>%n símbolo corresponde</numerusform>
            <numerusform>%n símbolos correspondem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>%n símbolo corresponde</numerusform>
            <numerusform>%n símbolos correspondem</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>Nada foi colado: a caixa %1 aceita só dígitos.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>Nada foi colado: a caixa %1 aceita uma linha de texto, sem tabulações.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>Nada foi colado: a caixa %1 aceita um caractere.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>Nada foi colado: a caixa %1 aceita até %n caractere.</numerusform>
            <numerusform>Nada foi colado: a caixa %1 aceita até %n caracteres.</numerusform>
        </translation>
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
