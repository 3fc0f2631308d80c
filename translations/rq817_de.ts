<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>den Süden</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>den Westen</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>keine SSID</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>dem Symbol „%1“</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>dem Höhenmodus</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 ist ungewöhnlich für „%2“; üblich ist dafür %3.</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>Für „%1“ schlagen die APRS-SSID-Empfehlungen %2 vor; %3 passt auch: das ist eine Empfehlung, keine Regel.</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>Der Symbolcode %1 ist eine TNC-Kanalumschaltung: TNCs und Digipeater können das Paket dort abschneiden, daher verwendet ihn kein APRS-Symbol; wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>Das Symbol %1 kennzeichnet auf der Karte ein Relais; ein Tracker sendet meist das Symbol dessen, was ihn trägt, etwa /&gt; Auto oder /[ Person.</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>%1 %2 ist mit %3 nicht zu empfehlen: von weit oben hört jeder Digipeater in Reichweite die Station; verwenden Sie keinen Pfad oder höchstens WIDE2-1.</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>%1 %2 spricht Lückenfüller-Digipeater (Fill-in-Digis) an, die für Mobilstationen da sind; eine Feststation (%3) sendet meist WIDE2-1, höchstens WIDE2-2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>%1 %2 braucht %n Sprung: nur verwenden, wo die Gegend es erfordert; WIDE1-1 WIDE2-1 passt für die meisten Mobilstationen.</numerusform>
            <numerusform>%1 %2 braucht %n Sprünge: nur verwenden, wo die Gegend es erfordert; WIDE1-1 WIDE2-1 passt für die meisten Mobilstationen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>„%1“ ist eingeschaltet, aber die feste Position ist keine APRS-Position, daher zeigen Empfänger die Station womöglich nicht auf der Karte: %2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>Ist „%1“ eingeschaltet, sendet der Tracker das Symbol %2 der festen Position, nicht %4 aus dem Feld %3: ändern Sie es in der festen Position.</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>„%1“ %2 liegt unter 60: zählt der Tracker Sekunden, sendet er bei Fahrt öfter als einmal pro Minute eine Bake, was den Kanal verstopft.</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>Nordamerika, Chile, Kolumbien, Indonesien, Malaysia</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>Europa, Russland, Südafrika</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>China, Hongkong, Taiwan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>Argentinien, Uruguay</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>die ISS (Pfad ARISS)</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>Die Frequenz %1 MHz liegt außerhalb des 2-m-Bands (144 bis 148 MHz).</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>Die Frequenz %1 MHz ist in keiner Region die APRS-Frequenz.</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>In der %1 fehlt der Buchstabe der Halbkugel: sie endet auf %2 oder %3, nicht auf &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>Die %1 hat &apos;%2&apos;, wo ihr Dezimalpunkt hingehört.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>Die %1 hat &apos;%2&apos;, wo eine Ziffer hingehört.</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>Die %1 hat eine Ziffer nach einem Leerzeichen: nur ihre letzten Ziffern dürfen leer sein.</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>Minuten der %1 über 59: %2.</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 über %2 Grad: %3.</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>Eine Position beginnt mit ! oder =, nicht mit &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translation>Die Symboltabelle ist &apos;%1&apos;: sie ist / oder \ oder ein Overlay, 0 bis 9 oder A bis Z.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>Der Symbolcode &apos;%1&apos; ist kein druckbares Zeichen.</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>Ein Locator hat 4, 6 oder 8 Zeichen, etwa JO62 oder JO62qm; dieser hat %1.</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>ein Buchstabe A bis R</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>eine Ziffer</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>ein Buchstabe A bis X</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>Zeichen %1 des Locators, &apos;%2&apos;, ist nicht %3.</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translation>Zu kurz: eine Position hat bis einschließlich ihres Symbolcodes mindestens %1 Zeichen; diese hat %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>&apos;%1&apos; ist keine PHG-Erweiterung: diese besteht aus PHG und vier Ziffern.</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>Die Länge hat %n Leerstelle und die Breite %1: beide lassen dieselben Ziffern leer.</numerusform>
            <numerusform>Die Länge hat %n Leerstellen und die Breite %1: beide lassen dieselben Ziffern leer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>„%1“, kein APRS-Symbol</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Feste Position (virtuelles GPS %1): %2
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
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  Erweiterung %1: %2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  Kommentar: „%1“
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  Unschärfe: die letzte %n Ziffer ist leer; die Position ist die Südwestecke des Gebiets, das sie offen lässt
</numerusform>
            <numerusform>  Unschärfe: die letzten %n Ziffern sind leer; die Position ist die Südwestecke des Gebiets, das sie offen lassen
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>Polizei, Sheriff</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserviert</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>Digipeater</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX-Cluster</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>KW-Gateway</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>Kleinflugzeug</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>mobile Satellitenstation</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>Rollstuhl (behindert)</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>Schneemobil</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Rotes Kreuz</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>Pfadfinder</translation>
    </message>
    <message>
        <source>house (QTH)</source>
        <translation>Haus (QTH)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>roter Punkt</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>Kreis (veraltet)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>nicht vergeben (nummerierter Kreis 1)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>nicht vergeben (nummerierter Kreis 2)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>nicht vergeben (nummerierter Kreis 3)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>nicht vergeben (nummerierter Kreis 4)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>nicht vergeben (nummerierter Kreis 5)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>nicht vergeben (nummerierter Kreis 6)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>nicht vergeben (nummerierter Kreis 7)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>nicht vergeben (nummerierter Kreis 8)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>nicht vergeben (nummerierter Kreis 9)</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>Campingplatz (Portabelbetrieb)</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>Lokomotive</translation>
    </message>
    <message>
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>Hurrikan-Vorhersage (Punkt)</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>Hilfsstation</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS oder PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht vergeben</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>Auge (Veranstaltungen)</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>Landmaschine (Traktor)</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>Locator-Feld (6 Zeichen)</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>TCP/IP-Funknetzstation</translation>
    </message>
    <message>
        <source>school</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>PC-Benutzer</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS-Station</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>police</source>
        <translation>Polizei</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>Wohnmobil</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>Raumfähre</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV (Amateurfunkfernsehen)</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>Standort des Nationalen Wetterdienstes</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>Segeljacht</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>Mensch/Person (Jogger)</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>Dreieck (Peilstation)</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>Post, Postamt</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>Großflugzeug</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>Parabolantenne</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>Einsatzleitstelle</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>Feuerwehr</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>Pferd (Reiter)</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>Löschfahrzeug</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>Segelflugzeug</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translatorcomment>IOTA is the award programme&apos;s English name, kept as German hams say it (as the overlay item Islands on the Air); a literal rendering makes no sense.</translatorcomment>
        <translation>IOTA (Islands on the Air)</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>Lastwagen</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E-Relais</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>Knoten (schwarze Zielscheibe)</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC (Katastrophenschutz-Leitstelle)</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translation>Rover (Hund)</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>Locator-Feld, ab 128 Meilen angezeigt</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>Schiff (Motorboot)</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>Autohof</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>Sattelzug</translation>
    </message>
    <message>
        <source>van</source>
        <translation>Lieferwagen</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>Wasserstelle</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS (Unix)</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>Yagi-Antenne am QTH</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>Unsure: no settled German term known for the TNC stream switch symbol.</translatorcomment>
        <translation>TNC-Kanalumschaltung</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1 mit Overlay %2</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>Notfall</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>Digipeater (grüner Stern)</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>Bank oder Geldautomat</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>Kraftwerk</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>Gateway (IGate)</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>Absturz- oder Unfallstelle</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>bewölkt</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO, MODIS-Erdbeobachtung</translation>
    </message>
    <message>
        <source>church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>Pfadfinderinnen</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>unklar (großes Fragezeichen)</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>Ziel-Wegpunkt</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>Kreis (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>802.11- oder anderer Netzknoten</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>Park, Picknickplatz</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>Warnhinweis (Wetterflagge)</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>Auto oder anderes Fahrzeug</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>Informationsstand</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>Hurrikan, Tropensturm</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>Kasten (DTMF, RFID, XO)</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>Küstenwache</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>Dunst, Gefahr</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>Regenschauer</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>Kenwood-Handfunkgerät</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS (Military Auxiliary Radio System)</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>Navigationstonne</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>satellite, PACSAT</source>
        <translation>Satellit, PACSAT</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>sonnig</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC-Funkfeuer</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>Standort des Nationalen Wetterdienstes (grün)</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>Apotheke</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>Funkgeräte und andere Geräte</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>Wallwolke, oder Personen per Overlay</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>GPS-Gerät</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>anderes Luftfahrzeug</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>Wetterstandort</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>ARRL, ARES, Winlink, D-STAR</source>
        <translation>ARRL, ARES, Winlink, D-STAR</translation>
    </message>
    <message>
        <source>civil defence triangle (RACES, SATERN)</source>
        <translation>Zivilschutz-Dreieck (RACES, SATERN)</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>DX-Meldung nach Rufzeichen</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>Schneeregen</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>Trichterwolke</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>Sturmflaggen</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>Geschäft, Amateurfunk-Flohmarkt</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>Kasten oder Sehenswürdigkeit</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>Baustelle (Bagger)</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>Sonderfahrzeug (SUV, Quad, 4x4)</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>Gebiet (Kasten, Kreis, Linie)</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>Wertanzeige (3 Stellen)</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>Dreieck (für Overlays)</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>kleiner Kreis</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>Toiletten</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>Schiff oder anderes Boot</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>Lastwagen (für Overlays)</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>Lieferwagen (für Overlays)</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>Überschwemmung, Lawine, Erdrutsch</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>Wrack oder Hindernis</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>Notunterkunft</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>KW-Haus (Haus mit KW-Antenne)</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>autonomes Luftfahrzeug</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>Drohne</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>Elektroflugzeug</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>Luftkissenfahrzeug</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>Düsenflugzeug</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>Flugkörper</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>Propellerflugzeug</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>ferngesteuertes Luftfahrzeug</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>Solarflugzeug</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>Senkrechtstarter</translation>
    </message>
    <message>
        <source>experimental aircraft</source>
        <translation>Experimentalflugzeug</translation>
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
        <translation>SATERN (Heilsarmee)</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>C4FM-Relais (Yaesu)</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>Luftschiff</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>bemannter Ballon</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>Fesselballon</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>Konstantdruckballon (Langzeitflug)</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>Ballon mit Rakete (Rockoon)</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>Weltumrundungsballon</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>mobiler DTMF-Benutzer</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>DTMF-Benutzer mit Handfunkgerät</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>DTMF-Benutzer am Heimstandort</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>EchoLink-DTMF-Meldung</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>IRLP-DTMF-Meldung</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>RFID-Meldung</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>AllStar-DTMF-Meldung</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>D-STAR-Meldung</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>OLPC-Laptop (XO)</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>Amateurfunkclub</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>Elektronikgeschäft</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>Amateurfunk-Flohmarkt</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>Baumarkt</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>Elektroauto (Batterie)</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>Ethanol-Auto</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>Brennstoffzellen- oder Wasserstoffauto</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>Eigenbaufahrzeug</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>Plug-in-Hybridauto</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>Solarauto</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>Dekontamination</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>SATERN-Feldküche</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>Flughafen</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>Fähranleger</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>Hubschrauberlandeplatz</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>Bahndepot</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>Busdepot</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>Stadtbahn oder U-Bahn</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>Hafendepot</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>WIDE1-1-Digipeater</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>Digipeater mit alternativem Eingang</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>Digipeater mit Notstrom</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>Digipeater mit IGate</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>WIDEn-N-Digipeater mit Pfadbegrenzung</translation>
    </message>
    <message>
        <source>PacComm digipeater</source>
        <translation>PacComm-Digipeater</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>SSn-N-Digipeater</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>experimenteller Digipeater</translation>
    </message>
    <message>
        <source>viscous digipeater</source>
        <translation>Viscous-Digipeater</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>WIDEn-N-, SSn-N-Digipeater mit Pfadbegrenzung</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translation>ELT oder EPIRB (Notfunkbake)</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>Vulkanausbruch oder Lava</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>Dunst</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>Schneetreiben</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>Staub- oder Sandtreiben</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>Nur-Empfangs-IGate</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>PSKmail-Knoten</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>sendendes IGate, 1 Sprung</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>sendendes IGate, 2 Sprünge</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>Methangefahr</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>Strahlungsmessgerät</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>Sondermüll</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>Baby an Bord (Kinderwagen)</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>Skifahrer</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>Wanderer</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>Haus am 50-Hz-Netz</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>Haus am 60-Hz-Netz</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>Haus mit Batterie oder netzunabhängig</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>Haus mit kombinierten erneuerbaren Energien</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>Haus mit Notstrom</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>Haus mit Erdwärme</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>Haus mit Wasserkraft</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>Haus, Funker anwesend</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>Haus mit Solarstrom</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>Haus mit Windkraft</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>Autounfallstelle</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>Gefahrgutunfall</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>Unfallstelle mit mehreren Fahrzeugen</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>Massenkarambolage</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>Lastwagenunfall</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>AllStar-Knoten</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>EchoLink-Knoten</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>IRLP-Relais</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>Bereitstellungsraum</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink und IRLP (VoIP)</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES (Yaesu-VoIP)</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>802.11-Netzknoten</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>802.11g-Netzknoten</translation>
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
        <translation>Kohlekraftwerk</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>Notstromkraftwerk</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>Geothermiekraftwerk</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>Wasserkraftwerk</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>Kernkraftwerk</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>mobile Stromversorgung</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>Kraftwerk für erneuerbare Energie</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>Solarkraftwerk</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>Turbinenkraftwerk</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>Windkraftanlage</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>Spurbus, Obus oder Straßenbahn</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>S-Bahn</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>Dieselzug</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>Elektrozug</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>Güterzug</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>Gondelbahn</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>Hochgeschwindigkeitszug</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>Standseilbahn</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>Hochbahn</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>Einschienenbahn</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>Personenzug</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>Dampfzug</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>Bahnterminal (Bahnhof)</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>U-Bahn</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>Ausflugszug</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>Alinco-Funkgerät</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>Byonics-Gerät</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>Icom-Funkgerät</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>Kenwood-Funkgerät</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>Yaesu- oder Standard-Funkgerät</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV (Quad)</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>Klinik</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>Notunterkunft mit Notstrom</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>Behördengebäude</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>Leichenhalle</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>Triage</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>Schiffswrack</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>Sportboot</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>Frachtschiff</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>Taucherboot</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>Rettungs- oder Krankentransportboot</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>Fischerboot</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>Hochgeschwindigkeitsschiff</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>Jetski</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>Polizeiboot</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>Kriegsschiff</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>Bohrinsel</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>Lotsenboot</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>Torpedo</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>Seenotrettungsboot</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>Schlepper</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>U-Boot oder Unterwassereinsatz</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>Bodeneffektfahrzeug</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>Fahrgastschiff (Fähre)</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>Großsegler</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>Planierraupe, Baufahrzeug</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>Gastankwagen</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>Schneepflug</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>Tankwagen</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>Chlortankwagen</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>Gefahrgut-Lastwagen</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>Lawine</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>Hochwasserpegel grün</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>Schlammlawine</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>Hochwasserpegel normal (blau)</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>Hochwasserpegel rot</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>Sperrung durch Schnee</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>Hochwasserpegel gelb</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>muss true, false oder &quot;greyed&quot; sein</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>muss Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>muss eines von &quot;%1&quot; sein (es ist %2)</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1 (es ist %2)</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 hat in einer Einstellungsdatei nichts zu suchen.</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>dies ist keine RQ817-Einstellungsdatei (&quot;format&quot; muss &quot;%1&quot; sein).</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>die Datei hat das Format in Version %1; dieses Programm liest Version %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; muss Text in Anführungszeichen sein.</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; muss ein Datum mit Uhrzeit sein, etwa &quot;2026-12-16T21:40:00Z&quot;.</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>die Datei muss ihre Werte in &quot;settings&quot;: { ... } enthalten.</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>die Einstellung &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>Zeile 1: die Datei ist leer.</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>Zeile %1: dies ist keine Einstellungsdatei (%2).</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>Zeile 1: dies ist keine Einstellungsdatei (sie muss ein Objekt sein, { ... }).</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>unbekannte Einstellung %1; ist &quot;%2&quot; gemeint?</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>unbekannte Einstellung %1: der Tracker hat keine Einstellung dieses Namens.</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>Zeile %1: am Ende der Zeile fehlt ein Komma.</translation>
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
                      die neueste zuerst (wie im Menü „Zuletzt geöffnet“ des Fensters)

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
        <translation>Unterbrochen: das Lesen wurde abgebrochen und der Port geschlossen.</translation>
    </message>
    <message>
        <source>Kept as %1</source>
        <translation>Gesichert als %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>Keine Sicherung angelegt: %1</translation>
    </message>
    <message>
        <source>The read itself succeeded, but no copy of it was kept.</source>
        <translation>Das Lesen selbst ist gelungen, aber es wurde keine Kopie davon gesichert.</translation>
    </message>
    <message>
        <source>The read itself succeeded and is kept as %1.</source>
        <translation>Das Lesen selbst ist gelungen und als %1 gesichert.</translation>
    </message>
    <message>
        <source>Interrupted: the verify was stopped and the port closed.</source>
        <translation>Unterbrochen: das Prüfen wurde abgebrochen und der Port geschlossen.</translation>
    </message>
    <message>
        <source>Interrupted: the write was stopped and the port closed.</source>
        <translation>Unterbrochen: das Schreiben wurde abgebrochen und der Port geschlossen.</translation>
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
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 wird aus der Liste genommen: %2.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>Die Sprache der Meldungen und der Hilfe: %1; eine Sprache ohne Übersetzung ist Englisch. Ohne die Option die des Systems.</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>Kurs %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>Kurs unbekannt</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>Geschwindigkeit %1 Knoten (%2 km/h)</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>Geschwindigkeit unbekannt</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>rundstrahlend</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>Richtung nicht festgelegt</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>am besten nach %1° (%2)</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translation>Peilung: Signal S%1, %2 ft (%3 m) über mittlerem Gelände, %4 dBi, %5</translation>
    </message>
    <message>
        <source>range %1 mi (%2 km)</source>
        <translation>Reichweite %1 mi (%2 km)</translation>
    </message>
</context>
<context>
    <name>FieldAssignments</name>
    <message>
        <source>is no state of a check box: give on or off</source>
        <translation>ist kein Zustand eines Kontrollkästchens: geben Sie on oder off an</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>ist hier keine Wahl: geben Sie eines von %1 an</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>ist kein Eintrag der Liste: geben Sie einen von %1 an</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>nimmt nur Ziffern</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>ist keine Position. </translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>ist kein APRS-Symbol: sein Code muss ein druckbares Zeichen sein</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>benennt kein Symbol: geben Sie einen Namen an, etwa car, oder Tabelle und Code, etwa /&gt;</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>passt zu keinem Namen oder Code eines Symbols</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translation>die Sendeart ist %1</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>die Felder sind %1; die Kurzformen %2</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translatorcomment>glossary-skip: callsign — Callsign=AB1CDE is the settings file&apos;s field name, typed as it is.</translatorcomment>
        <translation>ist keine Änderung: geben Sie NAME=VALUE an, etwa Callsign=AB1CDE</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>ist kein Feld einer Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>besteht die Prüfung vor dem Schreiben nicht: </translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 ist im Fenster ausgegraut: %2.</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition ist keine APRS-Position: %1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>wird nicht gesetzt: mit neuen Koordinaten ließen sich das Symbol und der Rest der festen Position %1 nicht erhalten; geben Sie daher stattdessen den ganzen Text als VirtualGpsPosition=... an. Sie ist keine APRS-Position: %2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>enthält &quot;%1&quot;, ein Steuerzeichen, das sich nicht eintippen lässt</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>ist länger als das %n Zeichen des Felds</numerusform>
            <numerusform>ist länger als die %n Zeichen des Felds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>Die feste Position behält ihre Unschärfe: ihre letzte %n Ziffer ist leer, andere sehen den Punkt also nur bis auf diese genau.</numerusform>
            <numerusform>Die feste Position behält ihre Unschärfe: ihre letzten %n Ziffern sind leer, andere sehen den Punkt also nur bis auf diese genau.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>ist ein Overlay: das Feld %1 nimmt nur / oder \; tragen Sie es stattdessen in die feste Position (VirtualGpsPosition) ein</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>passt zu %n Symbol: %1; geben Sie Tabelle und Code eines davon an</numerusform>
            <numerusform>passt zu %n Symbolen: %1; geben Sie Tabelle und Code eines davon an</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>Die feste Position (%1) %2 ist keine APRS-Position, daher bleibt ihr Symbol, wie es war: %3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>Die feste Position (%1) hat ebenfalls das Symbol %2 %3.</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>„%1“ ist nicht angekreuzt</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>„%1“ ist nicht angekreuzt, und der Tracker erhält die Position nur, solange es angekreuzt ist</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>„%1“ ist angekreuzt</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>muss eine ganze Zahl von %1 bis %2 sein (ein Lesen kann %3 bis %4 zeigen)</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>muss eine ganze Zahl von 0 bis %1 in Ziffern sein (ein Lesen kann bis %2 zeigen)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>enthält &quot;%1&quot;, ein Zeichen, das der Tracker nicht annehmen kann</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>muss leer sein: der Tracker hat keine solche Einstellung</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>muss eines von %1 sein</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translation>muss angekreuzt, nicht angekreuzt oder ausgegraut sein</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>Eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>Ein Zeichen</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>Ein Eintrag der Liste</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on oder off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>Eines von %1</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>darf höchstens %n Zeichen lang sein</numerusform>
            <numerusform>darf höchstens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Bis zu %n Zeichen</numerusform>
            <numerusform>Bis zu %n Zeichen</numerusform>
        </translation>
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
        <translatorcomment>Written out, not Virt. GPS: the check box sizes to its text, and messages quote this caption.</translatorcomment>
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
        <translation>Virtuelle GPS-Position</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>Bis zu %n Zeichen: eine Position im APRS-Format, etwa %1</numerusform>
            <numerusform>Bis zu %n Zeichen: eine Position im APRS-Format, etwa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>Wird nicht an den Tracker gesendet</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>%2 bis %n Buchstaben und Ziffern, etwa %1</numerusform>
            <numerusform>%2 bis %n Buchstaben und Ziffern, etwa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Vier Ziffern: %2 bis %3 Sekunden</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>MHz, in der Form %4, etwa %1</translation>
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
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 würde einen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 würde beim Lesen nicht wiedergefunden</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>sie kann nicht geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>sie ist von einem anderen Programm gesperrt%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> auf %1</translation>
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
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>Werkseinstellungen erfolgreich geladen</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>rundstrahlend</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>gerichtet, am besten nach %1° (%2)</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translation>%1 W, %2 ft (%3 m) über mittlerem Gelände, %4 dBi, %5, etwa %6 mi (%7 km)</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>Richtung nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>%1 darf von diesem Benutzer nicht verwendet werden: es gehört der Gruppe %2. Fügen Sie den Benutzer dieser Gruppe hinzu (sudo usermod -aG %2 $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>, %1 (Prozess %2)</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translation>%1 wird von %2 benutzt. Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>%1 kann nicht gesperrt werden: keiner der Ordner für Sperrdateien (%2) ist beschreibbar.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>kein serielles Gerät</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>benutzt von %1</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>benutzt von Prozess %1</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>nicht sperrbar</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nicht zu öffnen</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 gibt es nicht. Stecken Sie den Adapter ein oder wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 existiert nicht. Stecken Sie den Adapter ein oder korrigieren Sie die Zeile %2= im Abschnitt [Ports] von RUDEdar.ini.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 ist kein serielles Gerät. Korrigieren Sie die Zeile %2= im Abschnitt [Ports] von RUDEdar.ini.</translation>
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
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 ist kein serielles Gerät.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>%1 kann nicht untersucht werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>%1 kann kein Name gegeben werden: %2 bis %3 sind im Abschnitt [Ports] von %4 alle vergeben. Entfernen Sie eine nicht mehr benötigte Zeile.</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>%1 hat kein Gerät</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>%1 kann kein Name gegeben werden: %2 kann nicht geschrieben werden: %3.</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>Der Port</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>es sind noch keine Port-Einstellungen gespeichert (Lesen oder Schreiben speichert sie)</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>der Port lehnt die Leitungseinstellungen %1 ab.</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>die Flusssteuerung %1 kennt der Port nicht.</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>ein Portname ist COM gefolgt von seiner Nummer.</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>ein Port ist noch offen; warten Sie, bis die laufende Aufgabe endet.</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>nur COM%1 bis COM%2 können verwendet werden.</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>der Port lehnt eine Empfangsschwelle von einem Byte ab.</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>die gespeicherte Größe des Empfangspuffers ist keine brauchbare Zahl.</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>die gespeicherte Größe des Sendepuffers ist keine brauchbare Zahl.</translation>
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

Konfiguriert den RQ817-APRS-Tracker über sein serielles Kabel: Port wählen, auf
„Lesen“ klicken und den Tracker neu starten, ändern, was nötig ist, auf
„Schreiben“ klicken.

  DATEI      eine Einstellungsdatei, die beim Start gezeigt wird, bereit für
             „Schreiben“
  --help     diesen Text zeigen und beenden
  --version  die Version des Programms zeigen und beenden
  --lang     die Sprache (en, de, es, ja, pt_BR, ru, zh_CN); sonst die im Menü
             „Sprache“ des Fensters gewählte

rq817ctl tut dasselbe auf der Befehlszeile; rq817-sim ist ein Ersatz-Tracker
auf einem Pseudo-Terminal, um beide ohne Tracker auszuprobieren.
</translation>
    </message>
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>--lang braucht eine Sprache; siehe rq817-config --help</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>unbekannte Option %1; siehe rq817-config --help</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 ist offen; der Port kann erst nach dem Schließen gewechselt werden.</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>es gibt keinen Port %1; die Ports sind %2 bis %3.</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 lehnt die Leitungseinstellungen %2 ab (%3).</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 lehnt Handshake %2 ab (%3).</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>eine Empfangsschwelle kann nicht negativ sein (%1).</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translation>ein Empfangspuffer von %1 Bytes ist zu klein.</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translation>ein Sendepuffer von %1 Bytes ist zu klein.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ist bereits offen.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 ist nicht offen.</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 hat die zu sendenden Bytes nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>%1 (%2) ist verloren gegangen: das Gerät ist verschwunden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 hat nicht gesendet, was es bekam: das Gerät hat %n Sekunde lang nichts angenommen. Hängt das Kabel oder der Adapter?</numerusform>
            <numerusform>%1 hat nicht gesendet, was es bekam: das Gerät hat %n Sekunden lang nichts angenommen. Hängt das Kabel oder der Adapter?</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>Die Zeile %1= im Abschnitt [Ports] von RUDEdar.ini nennt kein Gerät: tragen Sie eines ein, etwa %1=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>Für %1 ist im Abschnitt [Ports] von RUDEdar.ini kein Gerät eingetragen: fügen Sie eine Zeile wie %1=/dev/ttyUSB0 hinzu.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 enthält keine Dateiliste; sie wird neu begonnen.</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>diese Datei oder dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ein anderes Programm hat es geöffnet</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translatorcomment>The Read button&apos;s caption again after Stop: the same word as the button, Lesen.</translatorcomment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Erfolgreich gelesen</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>Vom Tracker kamen keine Einstellungen.</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>Lesen unvollständig: Zeile %1 kam nicht an.</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>Lesen unvollständig: Zeilen %1 und %2 kamen nicht an.</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>%1 ist verloren gegangen.</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>„Schreiben“ läuft noch; warten Sie, bis es endet.</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>Schreiben erfolgreich!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>Schreiben fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>„Lesen“ läuft noch; klicken Sie zuerst auf „Stopp“.</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>Schreiben angehalten: der Port wurde geschlossen.</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>Schreiben abgebrochen: %1 ist verloren gegangen.</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>Schreiben abgebrochen: %1 nimmt keine Bytes mehr an.</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>(%1 konnte nicht in %2 gespeichert werden: %3.)</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>Bitte RQ817 neu starten ... Verbindungsversuch %1/30 ...</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>Schreibe ... </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>Port %1 ist offen, verbinde ...</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>Der Tracker enthält möglicherweise alte und neue Einstellungen gemischt; erneutes Schreiben behebt das.</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>Schreiben fehlgeschlagen: der Tracker hat nach Befehl %1 von %2 nicht mehr geantwortet.</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>Starten Sie den Tracker innerhalb von 15 Sekunden nach Beginn des Lesens neu, und prüfen Sie Kabel und Port.</translation>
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
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 ist leer: geben Sie eine ganze Zahl von 0 bis 999 an.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1 &quot;%2&quot; ist keine ganze Zahl von 0 bis 999.</translation>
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
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>Kein serieller Port ist benutzbar. </translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>Ein serielles Gerät wurde gefunden (%1), hat aber keinen Namen von %2 bis %3: der Abschnitt [Ports] von %4 ist voll oder nicht beschreibbar.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>Kein serieller Port gefunden. Stecken Sie das Kabel des Trackers ein und starten Sie das Programm neu, oder tragen Sie sein Gerät im Abschnitt [Ports] von %1 ein.</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Kein serieller Port gefunden: die im Abschnitt [Ports] von %1 genannten Geräte sind jetzt nicht vorhanden (%2). Stecken Sie das Kabel des Trackers ein und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>Ein serieller Port wurde gefunden (%1), das Programm öffnet aber nur %2 bis %3: geben Sie dem Adapter im Geräte-Manager eine dieser Nummern.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Kein serieller Port gefunden. Stecken Sie das Kabel des Trackers ein und starten Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message numerus="yes">
        <source>%1 %2 ... %Ln earlier bytes left out
</source>
        <extracomment>The time and TX or RX stay as they are: they are the log&apos;s columns.</extracomment>
        <translation>
            <numerusform>%1 %2 ... %Ln früheres Byte ausgelassen
</numerusform>
            <numerusform>%1 %2 ... %Ln frühere Bytes ausgelassen
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedCoordinates</name>
    <message>
        <source>&apos;%1&apos; has no place in a coordinate: type digits, a decimal point, a minus sign, N, S, E or W.</source>
        <translation>&apos;%1&apos; hat in einer Koordinate nichts zu suchen: tippen Sie Ziffern, einen Dezimalpunkt, ein Minuszeichen, N, S, E oder W.</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>Nichts vor dem &apos;%1&apos;: die Breite kommt zuerst.</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>Zwei Trennzeichen hintereinander: ein &apos;%1&apos; zwischen Breite und Länge genügt.</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>Zwei Halbkugel-Buchstaben hintereinander: %1 und %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>&apos;%1&apos; ist keine Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>&apos;%1&apos; folgt auf keine Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>&apos;%1&apos; ist kein Halbkugel-Buchstabe: diese sind N, S, E und W.</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 steht allein: ein Halbkugel-Buchstabe gehört zu einer Zahl.</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 ist keine Halbkugel für eine %2: sie nimmt %3 oder %4.</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>Nur die Grad tragen ein Vorzeichen: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>&apos;%1&apos; hat sowohl ein Minuszeichen als auch einen Halbkugel-Buchstaben: geben Sie nur eines davon an.</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translation>%1 Minuten: Minuten gehen bis 59.</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 liegt über %3 Grad.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>Die %1 &apos;%2&apos; nennt Minuten, aber keine Halbkugel: fügen Sie %3 oder %4 an, oder ein Minuszeichen für %5.</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>In &apos;%1&apos; stehen die Zeichen falsch: Grad °, Minuten &apos;, Sekunden &quot;.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 %2: %2 go up to 59.</source>
        <translation>%1 %2: %2 gehen bis 59.</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>Geben Sie eine %1 ein, etwa %2.</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 oder 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 oder 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>&apos;%1&apos; ist mehr als eine %2: geben Sie eine ein, etwa %3.</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>Nur ein Winkel: eine Position ist eine Breite und eine Länge, etwa 30.5833, 114.2833.</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>Welche Zahlen in &apos;%1&apos; sind die Breite? Setzen Sie ein Komma zwischen Breite und Länge.</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>Geben Sie eine Position ein: Breite und Länge, etwa 30.5833, 114.2833, oder einen Locator, etwa OL72.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translation>&apos;%1&apos; ergibt %2 Winkel: eine Position ist eine Breite und eine Länge. Setzen Sie ein Komma dazwischen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>&apos;%1&apos; ist keine %2: ein Komma zwischen Ziffern ist ein Dezimalkomma, wie in 52,52. Um Breite und Länge zusammen anzugeben, setzen Sie nach dem Komma zwischen beiden ein Leerzeichen oder ein Semikolon, etwa 52.52, 13.40.</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>Schreiben Sie Dezimalzahlen mit Punkt, etwa 30.5833, 114.2833, oder setzen Sie ein Semikolon zwischen Breite und Länge, etwa 30,5833; 114,2833.</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>&apos;%1&apos; hat %n Zahl: ein Winkel hat höchstens Grad, Minuten und Sekunden. Setzen Sie ein Komma zwischen Breite und Länge.</numerusform>
            <numerusform>&apos;%1&apos; hat %n Zahlen: ein Winkel hat höchstens Grad, Minuten und Sekunden. Setzen Sie ein Komma zwischen Breite und Länge.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>Gelesen von %1 um %2</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>Geöffnet aus %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>geschrieben auf %1 um %2</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>Von Hand eingegeben</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>bearbeitet</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>The tracker holds every value written.</source>
        <translation>Der Tracker enthält jeden geschriebenen Wert.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>ABWEICHEND</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>%n von %1 Werten weicht ab: %2</numerusform>
            <numerusform>%n von %1 Werten weichen ab: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>%n von %1 Werten weicht ab: %2</numerusform>
            <numerusform>%n von %1 Werten weichen ab: %2</numerusform>
        </translation>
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
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>Schreibfehler, </translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>Said as the check means it (at least three characters), not as the English typo says.</translatorcomment>
        <translation>Das Rufzeichen muss mindestens drei Zeichen haben</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>Der Wert von %1 muss ein Zeichen sein.</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>%1 enthält ein Zeichen, das der Tracker nicht annehmen kann.</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>Der Wert von %1 muss %2-%3 sein.</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Der Wert von „Intervall“ muss %2-%3 sein.</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>Die Werte für Länge und Breite müssen zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>Der Wert von Tx/Rx muss die Form %4 haben.</translation>
    </message>
</context>
<context>
    <name>rq817::MainWindow</name>
    <message>
        <source>Port</source>
        <translatorcomment>Port, as in every message (COM-Port); not Anschluss.</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translatorcomment>Standard laden kept as the short button caption; what it fills in is called Werkseinstellungen everywhere (not Werkswerte). Close call against Werkseinstellungen laden, too long for the button.</translatorcomment>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translatorcomment>Lesen and Schreiben (Write Config) stay the short captions the buttons have had; messages, help and man pages now quote „Lesen“/„Schreiben“ instead of Konfig. lesen or the English Read Config. Close call against Auslesen.</translatorcomment>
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
        <source>Save File...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translatorcomment>Datenverkehr, not Verkehr alone, which reads as road traffic.</translatorcomment>
        <translation>Datenverkehr...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>Beenden, as German programs label the button and the menu item; Ende was used before.</translatorcomment>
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
        <translation>Die Position für virtuelles GPS aus Koordinaten oder einem Locator bilden (%1)</translation>
    </message>
    <message>
        <source>Verify</source>
        <translatorcomment>Prüfen rather than Verifizieren, as German tools label a read-back check; the rq817ctl command stays verify.</translatorcomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Read the tracker back and compare it with the values written (%1)</source>
        <translation>Den Tracker zurücklesen und mit den geschriebenen Werten vergleichen (%1)</translation>
    </message>
    <message>
        <source>Verify waits until the read or write under way has ended.</source>
        <translation>„Prüfen“ wartet, bis das laufende Lesen oder Schreiben beendet ist.</translation>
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
        <translation>„Beenden“ wartet, bis das Schreiben abgeschlossen ist.</translation>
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
        <source>, SSID -%1 suggested</source>
        <translation>, SSID -%1 empfohlen</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>Beim nächsten Start erscheint womöglich noch die zuvor gewählte Sprache: %1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>Die gezeigten Einstellungen wurden von Hand geändert und weder geschrieben noch gespeichert: beim Beenden gehen sie verloren.</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 wird aus der Liste genommen: %2.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>&amp;Tracker</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>Standard la&amp;den</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translatorcomment>Mnemonic v kept: D is taken by Standard la&amp;den in the same menu.</translatorcomment>
        <translation>Daten&amp;verkehr...</translation>
    </message>
    <message>
        <source>&amp;APRS</source>
        <translation>&amp;APRS</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Symbol...</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>&amp;Position...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>&amp;Frequenzen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>Ü&amp;ber rq817-config</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>Kein Handbuch installiert: %1 liegt in keinem der Ordner %2.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>Das Handbuch %1 konnte nicht geöffnet werden: die Arbeitsumgebung hat kein Programm dafür.</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>Keine Tracker-Version: es wurde noch keine gelesen, oder das letzte Lesen hat keine geliefert.</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>Der zuletzt gelesene Tracker meldete: %1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>Über rq817-config</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

Konfiguriert den APRS-Tracker RQ817 über sein serielles Kabel.

Veröffentlicht unter der MIT-Lizenz: frei zu benutzen, zu ändern und weiterzugeben, ohne Gewährleistung.

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translatorcomment>Mnemonic K, outside the name SmartBeaconing, and free in its menu.</translatorcomment>
        <translation>SmartBeaconing-&amp;Kurve...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>Einstellungen aus einer Datei zeigen (%1)</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>Die gezeigten Einstellungen in einer Datei speichern (%1)</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>Was über das Kabel läuft, in beide Richtungen (%1)</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>Das Feld %1 nimmt nur / oder \, dort lässt sich kein Overlay setzen; ein fester Positionstext kann eines tragen.</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>Die Felder %1 und %2 ergeben kein APRS-Symbol.</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>Die zuletzt benutzten Einstellungsdateien (%1)</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>Ganze &amp;Statuszeile</translation>
    </message>
</context>
<context>
    <name>rq817::PositionEditor</name>
    <message>
        <source>None: to a hundredth of a minute</source>
        <translation>Keine: auf eine hundertstel Minute genau</translation>
    </message>
    <message>
        <source>1 digit: to a tenth of a minute</source>
        <translation>1 Stelle: auf eine zehntel Minute genau</translation>
    </message>
    <message>
        <source>2 digits: to a minute</source>
        <translation>2 Stellen: auf eine Minute genau</translation>
    </message>
    <message>
        <source>3 digits: to 10 minutes</source>
        <translation>3 Stellen: auf 10 Minuten genau</translation>
    </message>
    <message>
        <source>4 digits: to a degree</source>
        <translation>4 Stellen: auf ein Grad genau</translation>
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
        <translatorcomment>APRS position ambiguity. Unschärfe rather than Mehrdeutigkeit: the position is blurred on purpose, as German APRS users describe it.</translatorcomment>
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
        <translatorcomment>Mnemonic t: L is taken by &amp;Länge in the same dialog.</translatorcomment>
        <translation>Leis&amp;tung:</translation>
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
        <translation>Die Symboltabelle „%1“ ist nicht %2.</translation>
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
        <source>After the symbol</source>
        <translation>Nach dem Symbol</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>Nach &amp;dem Symbol:</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>Bleibt unverändert: eine andere Erweiterung (Kurs und Geschwindigkeit wie 088/036, Reichweite wie RNG0050) oder ein Kommentar.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>Der Text nach dem Symbol beginnt mit der Erweiterung %1, und eine Position trägt nur eine: wählen Sie PHG ab oder entfernen Sie %1.</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>Kommentar „%1“</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>Rundstrahlend</translation>
    </message>
    <message>
        <source>N</source>
        <comment>PHG direction: compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>PHG direction: compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>E</source>
        <comment>PHG direction: compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>PHG direction: compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <comment>PHG direction: compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>PHG direction: compass point</comment>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <comment>PHG direction: compass point</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>PHG direction: compass point</comment>
        <translation>NW</translation>
    </message>
    <message numerus="yes">
        <source>The text would have %n characters; the position box holds %1.</source>
        <translation>
            <numerusform>Der Text hätte %n Zeichen; das Positionsfeld fasst %1.</numerusform>
            <numerusform>Der Text hätte %n Zeichen; das Positionsfeld fasst %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>Wirklich beenden?</translation>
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
        <translation>Eine Bake alle %1 bei Geschwindigkeit %2 oder darunter, alle %3 bei Geschwindigkeit %4 oder darüber, und dazwischen alle %3 × %4 / Geschwindigkeit (wie der Tracker Geschwindigkeit und Zeit zählt). Eine Kurve löst eine Bake aus, wenn sich der Kurs um mehr als %5° + %6 / Geschwindigkeit ändert, höchstens einmal alle %7; liegt diese Schwelle über 180°, löst keine Kurve mehr eine aus.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> Die gezeigte Sendeart %1 sendet ihre Baken nicht danach.</translation>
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
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Nur Symbole der alternativen Tabelle (\) nehmen ein Overlay.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n Symbol</numerusform>
            <numerusform>%n Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol matches</source>
        <translation>
            <numerusform>%n Symbol passt</numerusform>
            <numerusform>%n Symbole passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>%n Symbol passt</numerusform>
            <numerusform>%n Symbole passen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>Nichts wurde eingefügt: das Feld %1 nimmt nur Ziffern an.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>Nichts wurde eingefügt: das Feld %1 nimmt eine Textzeile ohne Tabulatoren an.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>Nichts wurde eingefügt: das Feld %1 nimmt ein einzelnes Zeichen an.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>Nichts wurde eingefügt: das Feld %1 nimmt bis zu %n Zeichen an.</numerusform>
            <numerusform>Nichts wurde eingefügt: das Feld %1 nimmt bis zu %n Zeichen an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TrafficView</name>
    <message>
        <source>Port traffic</source>
        <translation>Datenverkehr am Port</translation>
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
