<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>latitud</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>el sur</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>el oeste</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>sin SSID</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>el símbolo «%1»</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>el modo de gran altitud</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 es poco habitual para «%2», que suele ir con %3.</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>Para «%1» las sugerencias de SSID de APRS proponen %2; %3 también vale: es una sugerencia, no una regla.</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>El código de símbolo %1 es un cambio de flujo del TNC: los TNC y los digipeaters pueden cortar el paquete ahí, así que ningún símbolo APRS lo usa; elija otro.</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>El símbolo %1 marca un repetidor en el mapa; un rastreador suele enviar el símbolo de lo que lo lleva, como /&gt; coche o /[ persona.</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>No se recomienda la %1 %2 con %3: desde lo alto, todos los digipeaters al alcance oyen la estación; no use ninguna ruta o, como mucho, WIDE2-1.</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>La %1 %2 pide digipeaters de relleno (fill-in), que sirven a las estaciones móviles; una estación fija (%3) suele enviar WIDE2-1, como mucho WIDE2-2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>La %1 %2 ocupa %n salto: úsela solo donde la zona lo necesite; WIDE1-1 WIDE2-1 sirve para la mayoría de los móviles.</numerusform>
            <numerusform>La %1 %2 ocupa %n saltos: úsela solo donde la zona lo necesite; WIDE1-1 WIDE2-1 sirve para la mayoría de los móviles.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>El %1 está activado, pero la posición fija no es una posición APRS, así que puede que los receptores no sitúen la estación en el mapa: %2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>Con el %1 activado, el rastreador envía el símbolo %2 de la posición fija, no el %4 de la casilla %3: cámbielo en la posición fija.</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>«%1» %2 es menor que 60: si el rastreador cuenta segundos, en marcha emite una baliza más de una vez por minuto y satura el canal.</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>América del Norte, Chile, Colombia, Indonesia, Malasia</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>Europa, Rusia, Sudáfrica</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>China, Hong Kong, Taiwán</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>Argentina, Uruguay</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>la ISS (ruta ARISS)</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>La frecuencia %1 MHz está fuera de la banda de 2 m (144 a 148 MHz).</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>La frecuencia %1 MHz no es la frecuencia APRS de ninguna región.</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailandia</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>En la %1 falta la letra del hemisferio: termina en %2 o %3, no en &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>La %1 tiene &apos;%2&apos; donde va su punto decimal.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>La %1 tiene &apos;%2&apos; donde va un dígito.</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>La %1 tiene un dígito después de un blanco: solo sus últimos dígitos pueden ser blancos.</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>%1 con minutos por encima de 59: %2.</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 por encima de %2 grados: %3.</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>Una posición empieza por ! o =, no por &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translation>La tabla de símbolos es &apos;%1&apos;: debe ser / o \ o un overlay, de 0 a 9 o de A a Z.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>El código de símbolo &apos;%1&apos; no es un carácter imprimible.</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>Un localizador tiene 4, 6 u 8 caracteres, como JO62 o JO62qm; este tiene %1.</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>una letra de A a R</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>un dígito</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>una letra de A a X</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>El carácter %1 del localizador, &apos;%2&apos;, no es %3.</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translation>Demasiado corta: una posición tiene al menos %1 caracteres hasta su código de símbolo incluido; esta tiene %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>&apos;%1&apos; no es una extensión PHG: esta es PHG seguido de cuatro dígitos.</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>La longitud tiene %n blanco y la latitud %1: ambas dejan en blanco los mismos dígitos.</numerusform>
            <numerusform>La longitud tiene %n blancos y la latitud %1: ambas dejan en blanco los mismos dígitos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>«%1», no es un símbolo APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Posición fija (GPS virtual %1): %2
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
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  Extensión %1: %2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  Comentario: «%1»
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  Ambigüedad: el último %n dígito está en blanco; la posición es la esquina suroeste del área que deja abierta
</numerusform>
            <numerusform>  Ambigüedad: los últimos %n dígitos están en blanco; la posición es la esquina suroeste del área que dejan abierta
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>policía, sheriff</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translatorcomment>&quot;digipeater&quot; as Spanish-speaking hams write it (plural &quot;digipeaters&quot;); the earlier &quot;digipetidor&quot; is no word, and &quot;repetidor digital&quot; reads as a voice repeater.</translatorcomment>
        <translation>digipeater</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>teléfono</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>clúster DX</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>pasarela de HF</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>avioneta</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>estación móvil de satélite</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>silla de ruedas (discapacidad)</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>moto de nieve</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Cruz Roja</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translatorcomment>Spanish says &quot;los scouts&quot; (Scouts de España, Scouts de Argentina); &quot;Boy Scouts&quot; is the US organisation&apos;s name.</translatorcomment>
        <translation>scouts</translation>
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
        <translation>punto rojo</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>círculo (obsoleto)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>sin asignar (círculo numerado 1)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>sin asignar (círculo numerado 2)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>sin asignar (círculo numerado 3)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>sin asignar (círculo numerado 4)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>sin asignar (círculo numerado 5)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>sin asignar (círculo numerado 6)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>sin asignar (círculo numerado 7)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>sin asignar (círculo numerado 8)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>sin asignar (círculo numerado 9)</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>fuego</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>campamento (operación portátil)</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>motocicleta</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>locomotora</translation>
    </message>
    <message>
        <source>car</source>
        <translation>coche</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>servidor de archivos</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>predicción futura de huracán (punto)</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>puesto de socorro</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS o PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>canoa</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>sin asignar</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>ojo (eventos)</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>vehículo agrícola (tractor)</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>cuadrícula (6 caracteres)</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>hotel</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>estación de red TCP/IP por radio</translation>
    </message>
    <message>
        <source>school</source>
        <translation>escuela</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>usuario de PC</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>estación NTS</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>police</source>
        <translation>policía</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>autocaravana</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>transbordador espacial</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>autobús</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV (televisión de aficionados)</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>sede del Servicio Meteorológico Nacional</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helicóptero</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>velero</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>persona (corredor)</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>triángulo (estación de radiogoniometría)</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>correo, oficina de correos</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>avión grande</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>estación meteorológica</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>antena parabólica</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>ambulancia</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>puesto de mando de incidentes</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>bomberos</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>caballo (ecuestre)</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>camión de bomberos</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>planeador</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>hospital</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translatorcomment>IOTA is the award programme&apos;s name, kept in English as hams use it (also the &quot;Islands on the Air&quot; overlay); &quot;islas en el aire&quot; is a literal rendering nobody uses.</translatorcomment>
        <translation>IOTA (Islands on the Air)</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>todoterreno</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>camión</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>portátil</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>repetidor Mic-E</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>nodo (diana negra)</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC (centro de operaciones de emergencia)</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translation>rover (perro)</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>cuadrícula mostrada por encima de 128 millas</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>repetidor</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>barco (lancha a motor)</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>área de servicio para camiones</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>camión (tráiler)</translation>
    </message>
    <message>
        <source>van</source>
        <translation>furgoneta</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>punto de agua</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS (Unix)</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>antena Yagi en el QTH</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>Unsure: no settled Spanish term known for the TNC stream switch symbol.</translatorcomment>
        <translation>cambio de flujo del TNC</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1 con overlay %2</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>emergencia</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>digipeater (estrella verde)</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>banco o cajero automático</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>central eléctrica</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>pasarela (IGate)</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>lugar de accidente o incidente</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>nublado</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO, observación terrestre MODIS</translation>
    </message>
    <message>
        <source>church</source>
        <translation>iglesia</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translatorcomment>As for &quot;Boy Scouts&quot;: Spanish says &quot;las guías&quot; / &quot;guías scouts&quot;.</translatorcomment>
        <translation>guías scouts</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>ambiguo (signo de interrogación grande)</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>punto de destino</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>círculo (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>nodo 802.11 u otro nodo de red</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>gasolinera</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>parque, zona de pícnic</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>aviso (bandera meteorológica)</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>coche u otro vehículo</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>punto de información</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>huracán, tormenta tropical</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>caja (DTMF, RFID, XO)</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>Guardia Costera</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>depósito</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>humo</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>calima, peligro</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>chubasco</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>portátil Kenwood</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>faro</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS (sistema de radio auxiliar militar)</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>boya de navegación</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>aparcamiento</translation>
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
        <translation>tormenta eléctrica</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>soleado</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>radioayuda VORTAC</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>sede del Servicio Meteorológico Nacional (verde)</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>farmacia</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>radios y dispositivos</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>nube muro, o personas según el overlay</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>dispositivo GPS</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>otra aeronave</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>punto meteorológico</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>ARRL, ARES, Winlink, D-STAR</source>
        <translation>ARRL, ARES, Winlink, D-STAR</translation>
    </message>
    <message>
        <source>civil defence triangle (RACES, SATERN)</source>
        <translation>triángulo de defensa civil (RACES, SATERN)</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>aviso DX por indicativo</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>aguanieve</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>nube embudo</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>banderas de temporal</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>tienda, feria de radioaficionados</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>caja o punto de interés</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>zona de obras (excavadora)</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>vehículo especial (SUV, quad, 4x4)</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>área (caja, círculo, línea)</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>señal de valor (3 dígitos)</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>triángulo (para overlays)</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>círculo pequeño</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>aseos</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>barco u otra embarcación</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>tornado</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>camión (para overlays)</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>furgoneta (para overlays)</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>inundación, avalancha, deslizamiento</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>restos o obstáculo</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>refugio</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>casa de HF (casa con antena de HF)</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>cohete</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>aeronave autónoma</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>dron</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>avión eléctrico</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>aerodeslizador</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>avión a reacción</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>misil</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>avión de hélice</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>aeronave pilotada a distancia</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>avión solar</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>aeronave de despegue vertical</translation>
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
        <translation>SATERN (Ejército de Salvación)</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>repetidor C4FM de Yaesu</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>dirigible</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>globo tripulado</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>globo cautivo</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>globo de presión constante (larga duración)</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>globo portacohetes (rockoon)</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>globo de vuelta al mundo</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>usuario DTMF móvil</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>usuario DTMF con equipo portátil</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>usuario DTMF en casa</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>informe DTMF de EchoLink</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>informe DTMF de IRLP</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>informe RFID</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>informe DTMF de AllStar</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>informe D-STAR</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>portátil OLPC (XO)</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>radioclub</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>tienda de electrónica</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>feria de radioaficionados</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>ferretería</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>coche eléctrico de batería</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>coche de etanol</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>coche de pila de combustible o de hidrógeno</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>vehículo de construcción casera</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>coche híbrido enchufable</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>coche solar</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>descontaminación</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>cantina móvil de SATERN</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>aeropuerto</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>embarcadero de ferris</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>helipuerto</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>depósito ferroviario</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>depósito de autobuses</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>tren ligero o metro</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>depósito portuario</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>digipeater WIDE1-1</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>digipeater con entrada alternativa</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>digipeater con alimentación de emergencia</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>digipeater con IGate</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>digipeater WIDEn-N con limitación de ruta</translation>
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
        <translatorcomment>&quot;Viscous&quot; is the APRS term of art for a digipeater that waits before repeating; rendered literally as &quot;viscoso&quot;.</translatorcomment>
        <translation>digipeater viscoso</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>digipeater WIDEn-N, SSn-N con limitación de ruta</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translation>ELT o EPIRB (radiobaliza de socorro)</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>erupción volcánica o lava</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>calima</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>ventisca</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>polvo o arena levantados por el viento</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>niebla</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>IGate solo de recepción</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>nodo PSKmail</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>IGate transmisor, 1 salto</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>IGate transmisor, 2 saltos</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>peligro de metano</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>detector de radiación</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>residuos peligrosos</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>calavera con tibias cruzadas</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>bebé a bordo (cochecito)</translation>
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
        <translation>senderista</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>casa con red de 50 Hz</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>casa con red de 60 Hz</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>casa con batería o aislada de la red</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>casa con energías renovables combinadas</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>casa con alimentación de emergencia</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>casa con energía geotérmica</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>casa con energía hidráulica</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>casa, operador presente</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>casa con energía solar</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>casa con energía eólica</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>lugar de accidente de coche</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>incidente con materiales peligrosos</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>lugar de accidente múltiple</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>choque en cadena</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>accidente de camión</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>nodo AllStar</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>nodo EchoLink</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>repetidor IRLP</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>zona de concentración</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink e IRLP (VoIP)</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES (VoIP de Yaesu)</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>nodo de red 802.11</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>nodo de red 802.11g</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>Field Day</translation>
    </message>
    <message>
        <source>Islands on the Air</source>
        <translation>Islands on the Air</translation>
    </message>
    <message>
        <source>Summits on the Air</source>
        <translation>Summits on the Air</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>coal power plant</source>
        <translation>central térmica de carbón</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>central eléctrica de emergencia</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>central geotérmica</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>central hidroeléctrica</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>central nuclear</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>fuente de energía portátil</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>central de energía renovable</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>central solar</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>central de turbinas</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>central eólica</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>autobús guiado, trolebús o tranvía</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>tren de cercanías</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>tren diésel</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>tren eléctrico</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>tren de mercancías</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>telecabina</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>tren de alta velocidad</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>funicular</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>tren elevado</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>monorraíl</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>tren de pasajeros</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>tren de vapor</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>terminal ferroviaria (estación)</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>tren turístico</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>radio Alinco</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>dispositivo Byonics</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>radio Icom</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>radio Kenwood</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>radio Yaesu o Standard</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV (quad)</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>clínica</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>refugio con alimentación de emergencia</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>edificio gubernamental</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>morgue</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>triaje</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>naufragio</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>embarcación de recreo</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>buque de carga</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>barco de buceo</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>embarcación de emergencia o de transporte sanitario</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>barco de pesca</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>embarcación de alta velocidad</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>moto acuática</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>embarcación policial</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>buque militar</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>plataforma petrolífera</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>lancha de prácticos</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>torpedo</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>embarcación de búsqueda y rescate</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>remolcador</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>submarino u operaciones submarinas</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>vehículo de efecto suelo</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>buque de pasajeros (ferri)</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>gran velero</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>bulldozer, vehículo de obras</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>camión de gas</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>quitanieves</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>camión cisterna</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>cisterna de cloro</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>camión de mercancías peligrosas</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>avalancha</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>indicador de crecida verde</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>deslizamiento de lodo</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>indicador de crecida normal (azul)</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>indicador de crecida rojo</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>bloqueo por nieve</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>indicador de crecida amarillo</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>no se puede crear %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 aparece dos veces.</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>debe ser true, false o &quot;greyed&quot;</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>debe ser texto entre comillas</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>debe ser uno de &quot;%1&quot; (es %2)</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1 (es %2)</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 no tiene cabida en un archivo de ajustes.</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>esto no es un archivo de ajustes del RQ817 (&quot;format&quot; debe ser &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>el archivo tiene la versión de formato %1; este programa lee la versión %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; debe ser texto entre comillas.</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; debe ser una fecha y hora como &quot;2026-12-16T21:40:00Z&quot;.</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>el archivo debe contener sus valores en &quot;settings&quot;: { ... }.</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>falta el ajuste &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>Línea 1: el archivo está vacío.</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>Línea %1: esto no es un archivo de ajustes (%2).</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>Línea 1: esto no es un archivo de ajustes (debe ser un objeto, { ... }).</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 no se guardó: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>ajuste desconocido %1; ¿quiere decir &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>ajuste desconocido %1: el rastreador no tiene ningún ajuste con ese nombre.</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>Línea %1: falta una coma al final de la línea.</translation>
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
        <translatorcomment>glossary-skip: locator: &quot;Locator=JO62qm&quot; is the field name typed on the command line, kept as typed.</translatorcomment>
        <translation>Configura el rastreador APRS RQ817 por su cable serie, como hace rq817-config.

Órdenes:
  ports               los puertos COM1 a COM16, sus dispositivos y si se pueden usar
                      ahora
  read [-o FILE]      lee los ajustes del rastreador a un archivo de ajustes (a la
                      salida estándar sin -o); reinicie el rastreador cuando se le
                      pida; cada lectura se guarda también en la carpeta de copias
                      de seguridad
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
                      reciente primero (el menú Abrir reciente de la ventana
                      muestra los mismos)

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
        <translatorcomment>glossary-skip: Exit: the program&apos;s exit status (&quot;estado de salida&quot;), not the Exit button.</translatorcomment>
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
        <translation>read, write, verify: el puerto, de COM1 a COM16, o una ruta de dispositivo como /dev/ttyUSB0. Sin esta opción, el último puerto usado.</translation>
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
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 se quita de la lista: %2.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>El idioma de los mensajes y de la ayuda: %1; un idioma sin traducción se muestra en inglés. Sin esta opción, el del sistema.</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>rumbo %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>rumbo desconocido</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>velocidad %1 nudos (%2 km/h)</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>velocidad desconocida</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>omnidireccional</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>dirección no definida</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>mejor hacia %1° (%2)</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translation>radiogoniometría: señal S%1, %2 ft (%3 m) sobre el terreno medio, %4 dBi, %5</translation>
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
        <translation>no es un estado de casilla: indique on u off</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>no es una opción aquí: indique uno de %1</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>no es un elemento de la lista: indique uno de %1</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>solo admite dígitos</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>no es una posición. </translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>no es un símbolo APRS: su código debe ser un carácter imprimible</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>no nombra ningún símbolo: indique un nombre, como car, o una tabla y un código, como /&gt;</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>no coincide con el nombre ni el código de ningún símbolo</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translation>el modo TX es %1</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>los campos son %1; los atajos, %2</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translatorcomment>glossary-skip: callsign: &quot;Callsign=AB1CDE&quot; is an example of the command line&apos;s NAME=VALUE, with the field name as typed.</translatorcomment>
        <translation>no es un cambio: indique NAME=VALUE, como Callsign=AB1CDE</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>no es un campo de un archivo de ajustes: %1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>no supera la comprobación de la escritura: </translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 aparece atenuado en la ventana: %2.</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition no es una posición APRS: %1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>no se aplica: con coordenadas nuevas no se podrían conservar el símbolo y el resto de la posición fija %1, así que indique en su lugar el texto completo como VirtualGpsPosition=... No es una posición APRS: %2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>contiene &quot;%1&quot;, un carácter de control que no se puede introducir con el teclado</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>es más largo que el %n carácter de la casilla</numerusform>
            <numerusform>es más largo que los %n caracteres de la casilla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>La posición fija conserva su ambigüedad: su último %n dígito está en blanco, así que los demás ven el punto solo con esa precisión.</numerusform>
            <numerusform>La posición fija conserva su ambigüedad: sus últimos %n dígitos están en blanco, así que los demás ven el punto solo con esa precisión.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>es un overlay: la casilla %1 solo admite / o \; escríbalo en su lugar en la posición fija (VirtualGpsPosition)</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>coincide con %n símbolo: %1; indique la tabla y el código de uno</numerusform>
            <numerusform>coincide con %n símbolos: %1; indique la tabla y el código de uno</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>La posición fija (%1) %2 no es una posición APRS, así que su símbolo se deja como estaba: %3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>La posición fija (%1) también tiene el símbolo %2 %3.</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>«%1» no está marcado</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>«%1» no está marcado, y el rastreador recibe la posición solo mientras lo está</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>«%1» está marcado</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>debe ser un número entero de %1 a %2 (una lectura puede mostrar de %3 a %4)</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>debe ser un número entero de 0 a %1, en dígitos (una lectura puede mostrar hasta %2)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>contiene &quot;%1&quot;, un carácter que el rastreador no admite</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contiene un salto de línea</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>debe estar vacío: el rastreador no tiene ese ajuste</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>debe ser uno de %1</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translation>debe estar marcado, desmarcado o atenuado</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>Un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>Un carácter</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>Uno de los elementos de la lista</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on u off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>Uno de %1</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>debe tener como mucho %n carácter</numerusform>
            <numerusform>debe tener como mucho %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Hasta %n carácter</numerusform>
            <numerusform>Hasta %n caracteres</numerusform>
        </translation>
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
        <translatorcomment>&quot;Ruta digi&quot;: Spanish hams say &quot;la ruta&quot; (or &quot;el path&quot;) for the digipeater path; &quot;ruta digi&quot; names the box in messages too.</translatorcomment>
        <translation>Ruta digi</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character. Kept as &quot;overlay&quot; everywhere, caption and messages (&quot;un overlay&quot;), as Spanish APRS users say it; &quot;superposición&quot; was dropped as nobody says it of a symbol.</translatorcomment>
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
        <translation>Texto de estado</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translatorcomment>&quot;Modo TX&quot; as hams abbreviate transmit; &quot;el modo TX&quot; in messages.</translatorcomment>
        <translation>Modo TX</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translatorcomment>Written out, as in messages (&quot;el GPS virtual&quot;); the abbreviation &quot;GPS virt.&quot; read as a typo.</translatorcomment>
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
        <translatorcomment>&quot;Tasa rápida&quot;/&quot;Tasa lenta&quot; kept from the window, though they hold seconds between beacons; &quot;intervalo&quot; is already Delay Time&apos;s word.</translatorcomment>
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
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>Hasta %n carácter: una posición en formato APRS, como %1</numerusform>
            <numerusform>Hasta %n caracteres: una posición en formato APRS, como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>No se envía al rastreador</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>De %2 a %n letras y dígitos, como %1</numerusform>
            <numerusform>De %2 a %n letras y dígitos, como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Cuatro dígitos: de %2 a %3 segundos</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>MHz, en el formato %4, como %1</translation>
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
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 contendría un salto de línea</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 no se volvería a encontrar al leer</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>no se puede escribir (%1)</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>el sistema lo rechazó</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>no se puede crear su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>está bloqueado por otro programa%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> en %1</translation>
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
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>Valores de fábrica cargados</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>omnidireccional</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>direccional, mejor hacia %1° (%2)</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translation>%1 W, %2 ft (%3 m) sobre el terreno medio, %4 dBi, %5, unas %6 mi (%7 km)</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>dirección no definida</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>este usuario no puede usar %1: pertenece al grupo %2. Añada el usuario a ese grupo (sudo usermod -aG %2 $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>, %1 (proceso %2)</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (proceso %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translation>%1 está en uso por %2. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>%1 no se puede bloquear: no se puede escribir en ninguna de las carpetas de archivos de bloqueo (%2).</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>no se pudo abrir %1 (%2).</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>no presente</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>no es un dispositivo serie</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>en uso por %1</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>en uso por el proceso %1</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>en uso</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>no se puede bloquear</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 no existe. Conecte el adaptador o elija otro puerto.</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 no existe. Conecte el adaptador o corrija la línea %2= de la sección [Ports] de RUDEdar.ini.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 no es un dispositivo serie. Corrija la línea %2= de la sección [Ports] de RUDEdar.ini.</translation>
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
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 no es un dispositivo serie.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>%1 no se puede examinar (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>no se puede dar nombre a %1: de %2 a %3 están todos ocupados en la sección [Ports] de %4. Quite una línea que ya no haga falta.</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>%1 no tiene dispositivo</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>no se puede dar nombre a %1: no se puede escribir %2: %3.</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>El puerto</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>aún no hay ajustes de puerto guardados (una lectura o escritura los guarda)</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>el puerto rechaza los parámetros de línea %1.</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>el puerto no conoce el control de flujo %1.</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>un nombre de puerto es COM seguido de su número.</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>todavía hay un puerto abierto; espere a que termine la tarea en curso.</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>solo se pueden usar COM%1 a COM%2.</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>el puerto rechaza un umbral de recepción de un byte.</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>el tamaño guardado del búfer de recepción no es un número válido.</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>el tamaño guardado del búfer de transmisión no es un número válido.</translation>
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
«Leer config.» y reinicie el rastreador, cambie lo que necesite, pulse
«Grabar config.».

  ARCHIVO    un archivo de ajustes que se muestra al iniciar, listo para
             «Grabar config.»
  --help     mostrar este texto y salir
  --version  mostrar la versión del programa y salir
  --lang     el idioma (en, de, es, ja, pt_BR, ru, zh_CN); si no, el recordado
             del menú Idioma de la ventana

rq817ctl hace lo mismo desde la línea de órdenes; rq817-sim es un rastreador
simulado en un pseudoterminal para probar ambos sin uno.
</translation>
    </message>
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>--lang necesita un idioma; vea rq817-config --help</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>opción desconocida %1; vea rq817-config --help</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 está abierto; no se puede cambiar de puerto hasta cerrarlo.</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>no existe el puerto %1; los puertos son de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 rechaza los parámetros de línea %2 (%3).</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 rechaza el protocolo de enlace %2 (%3).</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>un umbral de recepción no puede ser negativo (%1).</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translation>un búfer de recepción de %1 bytes es demasiado pequeño.</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translation>un búfer de transmisión de %1 bytes es demasiado pequeño.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ya está abierto.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 no está abierto.</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 no aceptó los bytes que debía enviar (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>Se perdió %1 (%2): el dispositivo desapareció.</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 no envió lo que se le dio: el dispositivo no aceptó nada durante %n segundo. ¿Está bloqueado el cable o el adaptador?</numerusform>
            <numerusform>%1 no envió lo que se le dio: el dispositivo no aceptó nada durante %n segundos. ¿Está bloqueado el cable o el adaptador?</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>La línea %1= de la sección [Ports] de RUDEdar.ini no indica ningún dispositivo: indique uno, como %1=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>No hay ningún dispositivo indicado para %1 en la sección [Ports] de RUDEdar.ini: añada una línea como %1=/dev/ttyUSB0.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 no contiene una lista de archivos; se empieza de nuevo.</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 no se puede escribir: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>es mayor de %1 KiB</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>está protegido contra escritura</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>otro programa lo tiene abierto</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translation>Leer config.</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Lectura correcta</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>El rastreador no envió ningún ajuste.</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>Lectura incompleta: la línea %1 no llegó.</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>Lectura incompleta: las líneas %1 y %2 no llegaron.</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>Se perdió %1.</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>«Grabar config.» sigue en curso; espere a que termine.</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>¡Escritura correcta!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>Fallo de escritura, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>«Leer config.» sigue en curso; pulse primero «Detener».</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>Escritura detenida: se cerró el puerto.</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>Escritura interrumpida: se perdió %1.</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>Escritura interrumpida: %1 dejó de aceptar bytes.</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>(%1 no se pudo guardar en %2: %3.)</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>Fallo de conexión</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>Reinicie el RQ817... Intento de conexión %1/30...</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>Escribiendo... </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>Puerto %1 abierto, conectando...</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>El rastreador puede contener una mezcla de ajustes antiguos y nuevos; escribir de nuevo lo corrige.</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>Fallo de escritura: el rastreador dejó de responder después de la orden %1 de %2.</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>Reinicie el rastreador en menos de 15 segundos tras iniciar la lectura, y compruebe el cable y el puerto.</translation>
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
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 está vacío: indique un número entero de 0 a 999.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1 &quot;%2&quot; no es un número entero de 0 a 999.</translation>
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
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>No se puede usar ningún puerto serie. </translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>Se encontró un dispositivo serie (%1), pero no tiene nombre de %2 a %3: la sección [Ports] de %4 está llena o no se puede escribir.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>No se encontró ningún puerto serie. Conecte el cable del rastreador y vuelva a iniciar el programa, o indique su dispositivo en la sección [Ports] de %1.</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>No se encontró ningún puerto serie: los dispositivos indicados en la sección [Ports] de %1 no están presentes ahora (%2). Conecte el cable del rastreador y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>Se encontró un puerto serie (%1), pero el programa solo abre de %2 a %3: asigne al adaptador uno de esos números en el Administrador de dispositivos.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>No se encontró ningún puerto serie. Conecte el cable del rastreador y vuelva a iniciar el programa.</translation>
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
        <translation>&apos;%1&apos; no cabe en una coordenada: escriba dígitos, un punto decimal, un signo menos, N, S, E o W.</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>Nada antes de &apos;%1&apos;: la latitud va primero.</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>Dos separadores seguidos: basta un &apos;%1&apos; entre la latitud y la longitud.</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>Dos letras de hemisferio seguidas: %1 y %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>&apos;%1&apos; no es un número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>&apos;%1&apos; no sigue a ningún número.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>&apos;%1&apos; no es una letra de hemisferio: son N, S, E y W.</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 está sola: una letra de hemisferio va con un número.</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 no es un hemisferio para una %2: admite %3 o %4.</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>Solo los grados llevan signo: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>&apos;%1&apos; tiene a la vez un signo menos y una letra de hemisferio: indique solo uno.</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translation>%1 minutos: los minutos llegan hasta 59.</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 supera los %3 grados.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>La %1 &apos;%2&apos; da minutos pero no hemisferio: añada %3 o %4, o un signo menos para %5.</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>En &apos;%1&apos; las marcas están fuera de lugar: grados °, minutos &apos;, segundos &quot;.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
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
        <translation>%1 %2: los %2 llegan hasta 59.</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>Escriba una %1, como %2.</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 o 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 o 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>&apos;%1&apos; es más de una %2: escriba una, como %3.</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>Solo un ángulo: una posición es una latitud y una longitud, como 30.5833, 114.2833.</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>¿Qué números son la latitud en &apos;%1&apos;? Ponga una coma entre la latitud y la longitud.</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>Escriba una posición: una latitud y una longitud, como 30.5833, 114.2833, o un localizador, como OL72.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translation>&apos;%1&apos; se lee como %2 ángulos: una posición es una latitud y una longitud. Ponga una coma entre las dos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>&apos;%1&apos; no es una %2: una coma entre dígitos es una coma decimal, como en 52,52. Para indicar la latitud y la longitud juntas, ponga un espacio o un punto y coma después de la coma que las separa, como 52.52, 13.40.</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>Escriba los decimales con punto, como 30.5833, 114.2833, o ponga un punto y coma entre la latitud y la longitud, como 30,5833; 114,2833.</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>&apos;%1&apos; tiene %n número: un ángulo tiene como mucho grados, minutos y segundos. Ponga una coma entre la latitud y la longitud.</numerusform>
            <numerusform>&apos;%1&apos; tiene %n números: un ángulo tiene como mucho grados, minutos y segundos. Ponga una coma entre la latitud y la longitud.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>Leído de %1 a las %2</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>Abierto desde %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>escrito en %1 a las %2</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>Escrito a mano</translation>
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
        <translation>El rastreador contiene todos los valores escritos.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>DIFIERE</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>%n de %1 valores difiere: %2</numerusform>
            <numerusform>%n de %1 valores difieren: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>%n de %1 valores difiere: %2</numerusform>
            <numerusform>%n de %1 valores difieren: %2</numerusform>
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
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>Error de escritura, </translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>The check refuses fewer than three characters; said right here (&quot;al menos tres&quot;), as the English typo is kept only in English.</translatorcomment>
        <translation>El indicativo debe tener al menos tres caracteres</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>El valor de %1 debe ser un carácter.</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 contiene un carácter que el rastreador no admite.</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>El valor de %1 debe ser %2-%3.</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>El valor de «Intervalo» debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>Los valores de longitud y latitud deben estar entre %2 y %3</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>El valor de Tx/Rx debe tener la forma %4.</translation>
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
        <translatorcomment>The same words as the menu item; &quot;Por defecto&quot; alone did not say what the button does. &quot;Valores de fábrica&quot;, as the status line and rq817ctl defaults name what it fills in; not &quot;predeterminados&quot;.</translatorcomment>
        <translation>De fábrica</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translatorcomment>&quot;Leer config.&quot; / &quot;Grabar config.&quot;: short, as the button row needs, and quoted so in messages, the man pages and the desktop texts.</translatorcomment>
        <translation>Leer config.</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translatorcomment>&quot;Grabar&quot; as for a radio&apos;s memories; the act is &quot;la escritura&quot;. Kept distinct from &quot;Guardar&quot; (saving a file).</translatorcomment>
        <translation>Grabar config.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save File...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>Tráfico...</translation>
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
        <translation>Crear la posición del GPS virtual a partir de coordenadas o de un localizador (%1)</translation>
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
        <translation>«Verificar» espera a que termine la lectura o escritura en curso.</translation>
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
        <source> (%1 more: point here to read all)</source>
        <translation> (%1 más: pase el ratón por aquí para leerlas todas)</translation>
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
        <translation>«Salir» espera a que termine la escritura.</translation>
    </message>
    <message>
        <source>Closing waits for the write to end.</source>
        <translation>El cierre espera a que termine la escritura.</translation>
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
        <source>, SSID -%1 suggested</source>
        <translation>, se sugiere SSID -%1</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>Puede que el próximo inicio siga usando el idioma elegido antes: %1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>Los ajustes mostrados se cambiaron a mano y no se han escrito ni guardado: al salir se pierden.</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 se quita de la lista: %2.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>&amp;Leer config.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translatorcomment>&quot;Rastreador&quot;, the word the file uses throughout; Spanish hams also say &quot;tracker&quot; (kept as a search keyword in the desktop entry), but one word is used in the window.</translatorcomment>
        <translation>&amp;Rastreador</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>&amp;Grabar config.</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>&amp;Cargar valores de fábrica</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translation>&amp;Tráfico...</translation>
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
        <translation>&amp;Posición...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>&amp;Frecuencias...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>&amp;Acerca de rq817-config</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>No hay ningún manual instalado: %1 no está en ninguna de las carpetas %2.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>No se pudo abrir el manual %1: el escritorio no tiene ningún programa para abrirlo.</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>Sin versión del rastreador: aún no se ha leído ninguna, o la última lectura no trajo ninguna.</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>El último rastreador leído informó: %1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>Acerca de rq817-config</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

Configura el rastreador APRS RQ817 por su cable serie.

Publicado bajo la licencia MIT: libre de usar, modificar y redistribuir, sin ninguna garantía.

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translation>&amp;Gráfica de SmartBeaconing...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>Mostrar los ajustes guardados en un archivo (%1)</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>Guardar los ajustes mostrados en un archivo (%1)</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>Lo que pasa por el cable, en ambos sentidos (%1)</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>La casilla %1 solo admite / o \, así que ahí no se puede poner un overlay; un texto de posición fija sí puede llevarlo.</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>Las casillas %1 y %2 no forman ningún símbolo APRS.</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>Los archivos de ajustes usados por última vez (%1)</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>&amp;Línea de estado completa</translation>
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
        <translation>Ubicación</translation>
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
        <translation>&amp;Latitud:</translation>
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
        <translation>Eleg&amp;ir...</translation>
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
        <translation>Am&amp;bigüedad:</translation>
    </message>
    <message>
        <source>Power, height, gain</source>
        <translation>Potencia, altura, ganancia</translation>
    </message>
    <message>
        <source>Send them (PHG &amp;extension)</source>
        <translation>&amp;Enviarlos (extensión PHG)</translation>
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
        <source>After the symbol</source>
        <translation>Tras el símbolo</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>&amp;Tras el símbolo:</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>Se conserva tal cual: otra extensión (rumbo y velocidad como 088/036, alcance como RNG0050) o un comentario.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>No definida</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>El texto tras el símbolo empieza por la extensión %1, y una posición lleva solo una: desmarque PHG o quite %1.</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>comentario «%1»</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>Omnidireccional</translation>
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
        <translation>E</translation>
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
            <numerusform>El texto tendría %n carácter; la casilla de posición admite %1.</numerusform>
            <numerusform>El texto tendría %n caracteres; la casilla de posición admite %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>¿Salir del programa?</translation>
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
        <translation> El modo TX mostrado, %1, no emite balizas según estos valores.</translation>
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
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Solo los símbolos de la tabla alternativa (\) admiten overlay.</translation>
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
            <numerusform>%n símbolo coincide</numerusform>
            <numerusform>%n símbolos coinciden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>%n símbolo coincide</numerusform>
            <numerusform>%n símbolos coinciden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>No se pegó nada: la casilla %1 solo admite dígitos.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>No se pegó nada: la casilla %1 solo admite una línea de texto, sin tabuladores.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>No se pegó nada: la casilla %1 admite un solo carácter.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>No se pegó nada: la casilla %1 admite hasta %n carácter.</numerusform>
            <numerusform>No se pegó nada: la casilla %1 admite hasta %n caracteres.</numerusform>
        </translation>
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
