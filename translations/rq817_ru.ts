<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Angles</name>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
    <message>
        <source>the south</source>
        <translation>юга</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>the west</source>
        <translation>запада</translation>
    </message>
</context>
<context>
    <name>AprsAdvice</name>
    <message>
        <source>no SSID</source>
        <translation>без SSID</translation>
    </message>
    <message>
        <source>the %1 symbol</source>
        <translation>символом «%1»</translation>
    </message>
    <message>
        <source>high-altitude mode</source>
        <translation>режимом большой высоты</translation>
    </message>
    <message>
        <source>%1 is unusual for a %2, which usually goes with %3.</source>
        <translation>%1 необычен для «%2», обычно используется %3.</translation>
    </message>
    <message>
        <source>For a %1 the APRS SSID suggestions offer %2; %3 is fine too: it is a suggestion, not a rule.</source>
        <translation>Для «%1» рекомендации APRS по SSID предлагают %2; %3 тоже подходит: это рекомендация, а не правило.</translation>
    </message>
    <message>
        <source>Symbol code %1 is a TNC stream switch: TNCs and digipeaters may cut the packet there, so no APRS symbol uses it; choose another.</source>
        <translation>Код символа %1 — это переключение потока TNC: TNC и дигипитеры могут обрезать на нём пакет, поэтому ни один символ APRS его не использует; выберите другой.</translation>
    </message>
    <message>
        <source>The symbol %1 marks a repeater on the map; a tracker usually sends the symbol of what carries it, as /&gt; car or /[ person.</source>
        <translation>Символ %1 обозначает на карте ретранслятор; трекер обычно передаёт символ того, на чём или с кем он едет, например /&gt; автомобиль или /[ человек.</translation>
    </message>
    <message>
        <source>%1 %2 is discouraged with %3: from high up, every digipeater in range hears the station; use no path or WIDE2-1 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol or high-altitude mode.</extracomment>
        <translation>%1 %2 не рекомендуется с %3: с высоты станцию слышит каждый дигипитер в зоне; не задавайте путь или используйте не больше WIDE2-1.</translation>
    </message>
    <message>
        <source>%1 %2 asks fill-in digipeaters, which serve mobiles; a fixed station (%3) usually sends WIDE2-1, WIDE2-2 at most.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value, %3 the symbol&apos;s name.</extracomment>
        <translation>%1 %2 задействует дигипитеры-заполнители (fill-in), которые обслуживают мобильные станции; стационарная станция (%3) обычно использует путь WIDE2-1, самое большее WIDE2-2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 takes %n hops: use that only where the area needs it; WIDE1-1 WIDE2-1 suits most mobiles.</source>
        <extracomment>%1 is the Digi Path field&apos;s caption, %2 its value.</extracomment>
        <translation>
            <numerusform>%1 %2 даёт %n ретрансляцию: такой путь нужен, только если того требует местность; большинству мобильных станций подходит WIDE1-1 WIDE2-1.</numerusform>
            <numerusform>%1 %2 даёт %n ретрансляции: такой путь нужен, только если того требует местность; большинству мобильных станций подходит WIDE1-1 WIDE2-1.</numerusform>
            <numerusform>%1 %2 даёт %n ретрансляций: такой путь нужен, только если того требует местность; большинству мобильных станций подходит WIDE1-1 WIDE2-1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is on, but the fixed position is no APRS position, so receivers may not place the station: %2</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 why the position is none.</extracomment>
        <translation>«%1» включён, но фиксированная позиция — не позиция APRS, поэтому принимающие станции могут не нанести вашу станцию на карту: %2</translation>
    </message>
    <message>
        <source>With %1 on, the tracker sends the fixed position&apos;s symbol %2, not the %3 box&apos;s %4: change it in the fixed position.</source>
        <extracomment>%1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.</extracomment>
        <translation>Когда «%1» включён, трекер передаёт символ фиксированной позиции %2, а не символ %4 из поля «%3»: измените его в фиксированной позиции.</translation>
    </message>
    <message>
        <source>%1 %2 is under 60: if the tracker counts seconds, it beacons more than once a minute at speed, which crowds the channel.</source>
        <extracomment>%1 is the Fast rate field&apos;s caption, %2 its value.</extracomment>
        <translation>«%1» %2 меньше 60: если трекер считает секунды, на скорости он передаёт маяк чаще раза в минуту и перегружает канал.</translation>
    </message>
</context>
<context>
    <name>AprsFrequencies</name>
    <message>
        <source>North America, Chile, Colombia, Indonesia, Malaysia</source>
        <translation>Северная Америка, Чили, Колумбия, Индонезия, Малайзия</translation>
    </message>
    <message>
        <source>Europe, Russia, South Africa</source>
        <translation>Европа, Россия, Южная Африка</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>China, Hong Kong, Taiwan</source>
        <translation>Китай, Гонконг, Тайвань</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южная Корея</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Argentina, Uruguay</source>
        <translation>Аргентина, Уругвай</translation>
    </message>
    <message>
        <source>the ISS (path ARISS)</source>
        <translation>МКС (путь ARISS)</translation>
    </message>
    <message>
        <source>Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).</source>
        <translation>Частота %1 МГц лежит вне диапазона 2 м (144–148 МГц).</translation>
    </message>
    <message>
        <source>Frequency %1 MHz is no region&apos;s APRS frequency.</source>
        <translation>Частота %1 МГц не является частотой APRS ни в одном регионе.</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таиланд</translation>
    </message>
</context>
<context>
    <name>AprsPosition</name>
    <message>
        <source>In the %1 the hemisphere letter is missing: it ends in %2 or %3, not &apos;%4&apos;.</source>
        <translation>В поле «%1» нет буквы полушария: оно оканчивается на %2 или %3, а не на &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where its decimal point belongs.</source>
        <translation>В поле «%1» на месте десятичной точки стоит &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The %1 has &apos;%2&apos; where a digit belongs.</source>
        <translation>В поле «%1» на месте цифры стоит &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The %1 has a digit after a blank: only its last digits may be blanks.</source>
        <translation>В поле «%1» после пробела стоит цифра: пробелами могут быть только последние цифры.</translation>
    </message>
    <message>
        <source>%1 minutes over 59: %2.</source>
        <translation>%1: минуты больше 59: %2.</translation>
    </message>
    <message>
        <source>%1 over %2 degrees: %3.</source>
        <translation>%1 больше %2 градусов: %3.</translation>
    </message>
    <message>
        <source>A position begins with ! or =, not &apos;%1&apos;.</source>
        <translation>Позиция начинается с ! или =, а не с &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The symbol table is &apos;%1&apos;: it is / or \ or an overlay, 0 to 9 or A to Z.</source>
        <translation>Таблица символов — &apos;%1&apos;: это / или \ либо оверлей, 0–9 или A–Z.</translation>
    </message>
    <message>
        <source>The symbol code &apos;%1&apos; is not a printable character.</source>
        <translation>Код символа &apos;%1&apos; — непечатаемый знак.</translation>
    </message>
    <message>
        <source>A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.</source>
        <translation>QTH-локатор содержит 4, 6 или 8 знаков, как JO62 или JO62qm; здесь %1.</translation>
    </message>
    <message>
        <source>a letter A to R</source>
        <translation>буква от A до R</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>цифра</translation>
    </message>
    <message>
        <source>a letter A to X</source>
        <translation>буква от A до X</translation>
    </message>
    <message>
        <source>Character %1 of the locator, &apos;%2&apos;, is not %3.</source>
        <translation>Знак %1 QTH-локатора, &apos;%2&apos;, — не %3.</translation>
    </message>
    <message>
        <source>Too short: a position has at least %1 characters, up to its symbol code; this one has %2.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>Слишком коротко: длина позиции в знаках (до кода символа включительно) — не меньше %1, а здесь %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no PHG extension: that is PHG and four digits.</source>
        <translation>&apos;%1&apos; — не расширение PHG: оно состоит из PHG и четырёх цифр.</translation>
    </message>
    <message numerus="yes">
        <source>The longitude has %n blanks and the latitude %1: they blank the same digits.</source>
        <translation>
            <numerusform>В долготе %n пробел, а в широте — %1; они должны скрывать одни и те же цифры.</numerusform>
            <numerusform>В долготе %n пробела, а в широте — %1; они должны скрывать одни и те же цифры.</numerusform>
            <numerusform>В долготе %n пробелов, а в широте — %1; они должны скрывать одни и те же цифры.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsReport</name>
    <message>
        <source>&quot;%1&quot;, no APRS symbol</source>
        <translation>«%1», не символ APRS</translation>
    </message>
    <message>
        <source>Fixed position (Virtual GPS %1): %2
</source>
        <translation>Фиксированная позиция (виртуальный GPS %1): %2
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
    <message>
        <source>  Extension %1: %2
</source>
        <translation>  Расширение %1: %2
</translation>
    </message>
    <message>
        <source>  Comment: &quot;%1&quot;
</source>
        <translation>  Комментарий: «%1»
</translation>
    </message>
    <message numerus="yes">
        <source>  Ambiguity: the last %n digits are blank; the position is the south-west corner of the area they leave open
</source>
        <translation>
            <numerusform>  Неточность: последняя %n цифра пуста; позиция — юго-западный угол области, которую она оставляет открытой
</numerusform>
            <numerusform>  Неточность: последние %n цифры пусты; позиция — юго-западный угол области, которую они оставляют открытой
</numerusform>
            <numerusform>  Неточность: последние %n цифр пусты; позиция — юго-западный угол области, которую они оставляют открытой
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AprsSymbols</name>
    <message>
        <source>police, sheriff</source>
        <translation>полиция, шериф</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>зарезервировано</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>дигипитер</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>телефон</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX-кластер</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>КВ-шлюз</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>малый самолёт</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>мобильная спутниковая станция</translation>
    </message>
    <message>
        <source>wheelchair (handicapped)</source>
        <translation>инвалидная коляска</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>снегоход</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Красный Крест</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>скауты</translation>
    </message>
    <message>
        <source>house (QTH)</source>
        <translation>дом (QTH)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>красная точка</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>круг (устарел)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 1)</source>
        <translation>не назначено (круг с номером 1)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 2)</source>
        <translation>не назначено (круг с номером 2)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 3)</source>
        <translation>не назначено (круг с номером 3)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 4)</source>
        <translation>не назначено (круг с номером 4)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 5)</source>
        <translation>не назначено (круг с номером 5)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 6)</source>
        <translation>не назначено (круг с номером 6)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 7)</source>
        <translation>не назначено (круг с номером 7)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 8)</source>
        <translation>не назначено (круг с номером 8)</translation>
    </message>
    <message>
        <source>unassigned (numbered circle 9)</source>
        <translation>не назначено (круг с номером 9)</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>пожар</translation>
    </message>
    <message>
        <source>campground (portable operation)</source>
        <translation>кемпинг (портативная работа)</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>мотоцикл</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>локомотив</translation>
    </message>
    <message>
        <source>car</source>
        <translation>автомобиль</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>файловый сервер</translation>
    </message>
    <message>
        <source>hurricane future prediction (dot)</source>
        <translation>прогноз урагана (точка)</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>пункт помощи</translation>
    </message>
    <message>
        <source>BBS or PBBS</source>
        <translation>BBS или PBBS</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>каноэ</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>не назначено</translation>
    </message>
    <message>
        <source>eyeball (events)</source>
        <translation>глаз (мероприятия)</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>сельхозтехника (трактор)</translation>
    </message>
    <message>
        <source>grid square (6 characters)</source>
        <translation>квадрат QTH-локатора (6 знаков)</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>гостиница</translation>
    </message>
    <message>
        <source>TCP/IP on-air network station</source>
        <translation>станция сети TCP/IP в эфире</translation>
    </message>
    <message>
        <source>school</source>
        <translation>школа</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>пользователь ПК</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>станция NTS</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>аэростат</translation>
    </message>
    <message>
        <source>police</source>
        <translation>полиция</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>автодом</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>космический челнок</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>автобус</translation>
    </message>
    <message>
        <source>ATV (amateur television)</source>
        <translation>ATV (любительское телевидение)</translation>
    </message>
    <message>
        <source>National Weather Service site</source>
        <translation>пункт Национальной метеослужбы</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>вертолёт</translation>
    </message>
    <message>
        <source>yacht (sail)</source>
        <translation>парусная яхта</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>human/person (jogger)</source>
        <translation>человек (бегун)</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>треугольник (пеленгатор)</translation>
    </message>
    <message>
        <source>mail, post office</source>
        <translation>почта, почтовое отделение</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>большой самолёт</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>метеостанция</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>параболическая антенна</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>скорая помощь</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>велосипед</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>штаб ликвидации происшествия</translation>
    </message>
    <message>
        <source>fire department</source>
        <translation>пожарная часть</translation>
    </message>
    <message>
        <source>horse (equestrian)</source>
        <translation>лошадь (конный спорт)</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>пожарная машина</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>планер</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>больница</translation>
    </message>
    <message>
        <source>IOTA (islands on the air)</source>
        <translation>IOTA (острова в эфире)</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>джип</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>грузовик</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>ноутбук</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>ретранслятор Mic-E</translation>
    </message>
    <message>
        <source>node (black bull&apos;s-eye)</source>
        <translation>узел (чёрная мишень)</translation>
    </message>
    <message>
        <source>EOC (emergency operations centre)</source>
        <translation>EOC (центр управления в ЧС)</translation>
    </message>
    <message>
        <source>rover (dog)</source>
        <translatorcomment>Unsure: &quot;rover&quot; is a roaming station; the symbol shows a dog. Chosen: передвижная станция, the roaming station the symbol stands for (not бродяга).</translatorcomment>
        <translation>передвижная станция (собака)</translation>
    </message>
    <message>
        <source>grid square shown above 128 miles</source>
        <translation>квадрат QTH-локатора, показывается выше 128 миль</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>ретранслятор</translation>
    </message>
    <message>
        <source>ship (power boat)</source>
        <translation>судно (моторная лодка)</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>стоянка грузовиков</translation>
    </message>
    <message>
        <source>truck (18 wheeler)</source>
        <translation>грузовик (фура)</translation>
    </message>
    <message>
        <source>van</source>
        <translation>фургон</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>пункт водоснабжения</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS (Unix)</translation>
    </message>
    <message>
        <source>Yagi antenna at QTH</source>
        <translation>антенна Яги на QTH</translation>
    </message>
    <message>
        <source>TNC stream switch</source>
        <translatorcomment>Unsure: no settled Russian term known for the TNC stream switch symbol.</translatorcomment>
        <translation>переключение потока TNC</translation>
    </message>
    <message>
        <source>%1 with overlay %2</source>
        <translation>%1 с оверлеем %2</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>чрезвычайная ситуация</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>дигипитер (зелёная звезда)</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>банк или банкомат</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>электростанция</translation>
    </message>
    <message>
        <source>gateway (IGate)</source>
        <translation>шлюз (IGate)</translation>
    </message>
    <message>
        <source>crash or incident site</source>
        <translation>место крушения или происшествия</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>облачно</translation>
    </message>
    <message>
        <source>Firenet MEO, MODIS earth observation</source>
        <translation>Firenet MEO, наблюдение Земли MODIS</translation>
    </message>
    <message>
        <source>church</source>
        <translation>церковь</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>скауты (девочки)</translation>
    </message>
    <message>
        <source>ambiguous (big question mark)</source>
        <translation>неопределённо (большой вопросительный знак)</translation>
    </message>
    <message>
        <source>destination waypoint</source>
        <translation>путевая точка назначения</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>круг (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>узел 802.11 или другой сети</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>заправка</translation>
    </message>
    <message>
        <source>park, picnic area</source>
        <translation>парк, место для пикника</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>предупреждение (погодный флаг)</translation>
    </message>
    <message>
        <source>car or other vehicle</source>
        <translation>автомобиль или другое транспортное средство</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>информационный киоск</translation>
    </message>
    <message>
        <source>hurricane, tropical storm</source>
        <translation>ураган, тропический шторм</translation>
    </message>
    <message>
        <source>box (DTMF, RFID, XO)</source>
        <translation>квадрат (DTMF, RFID, XO)</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>береговая охрана</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>депо</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>дым</translation>
    </message>
    <message>
        <source>haze, hazard</source>
        <translation>дымка, опасность</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>ливень</translation>
    </message>
    <message>
        <source>Kenwood handheld</source>
        <translation>носимая радиостанция Kenwood</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>маяк (здание)</translation>
    </message>
    <message>
        <source>MARS (Military Auxiliary Radio System)</source>
        <translation>MARS (военная вспомогательная радиосистема)</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>навигационный буй</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>парковка</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>землетрясение</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>ресторан</translation>
    </message>
    <message>
        <source>satellite, PACSAT</source>
        <translation>спутник, PACSAT</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>гроза</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>солнечно</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>навигационный маяк VORTAC</translation>
    </message>
    <message>
        <source>National Weather Service site (green)</source>
        <translation>пункт Национальной метеослужбы (зелёный)</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>аптека</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>радиостанции и устройства</translation>
    </message>
    <message>
        <source>wall cloud, or people by overlay</source>
        <translation>стена облаков или люди (с оверлеем)</translation>
    </message>
    <message>
        <source>GPS device</source>
        <translation>GPS-устройство</translation>
    </message>
    <message>
        <source>other aircraft</source>
        <translation>другое воздушное судно</translation>
    </message>
    <message>
        <source>weather site</source>
        <translation>метеопункт</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>дождь</translation>
    </message>
    <message>
        <source>ARRL, ARES, Winlink, D-STAR</source>
        <translation>ARRL, ARES, Winlink, D-STAR</translation>
    </message>
    <message>
        <source>civil defence triangle (RACES, SATERN)</source>
        <translation>треугольник гражданской обороны (RACES, SATERN)</translation>
    </message>
    <message>
        <source>DX spot by callsign</source>
        <translation>DX-спот по позывному</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>мокрый снег</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>воронкообразное облако</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>штормовые флаги</translation>
    </message>
    <message>
        <source>store, hamfest</source>
        <translation>магазин, радиоярмарка</translation>
    </message>
    <message>
        <source>box or point of interest</source>
        <translation>квадрат или достопримечательность</translation>
    </message>
    <message>
        <source>work zone (steam shovel)</source>
        <translation>зона работ (экскаватор)</translation>
    </message>
    <message>
        <source>special vehicle (SUV, ATV, 4x4)</source>
        <translation>спецтранспорт (внедорожник, квадроцикл, 4x4)</translation>
    </message>
    <message>
        <source>area (box, circle, line)</source>
        <translation>область (квадрат, круг, линия)</translation>
    </message>
    <message>
        <source>value sign (3-digit display)</source>
        <translation>знак значения (3 цифры)</translation>
    </message>
    <message>
        <source>triangle (for overlays)</source>
        <translation>треугольник (для оверлеев)</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>маленький круг</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>туалеты</translation>
    </message>
    <message>
        <source>ship or other boat</source>
        <translation>судно или другая лодка</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>торнадо</translation>
    </message>
    <message>
        <source>truck (for overlays)</source>
        <translation>грузовик (для оверлеев)</translation>
    </message>
    <message>
        <source>van (for overlays)</source>
        <translation>фургон (для оверлеев)</translation>
    </message>
    <message>
        <source>flooding, avalanche, landslide</source>
        <translation>наводнение, лавина, оползень</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>обломки или препятствие</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter</source>
        <translation>убежище</translation>
    </message>
    <message>
        <source>HF house (house with HF antenna)</source>
        <translation>КВ-дом (дом с КВ-антенной)</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>autonomous aircraft</source>
        <translation>автономный летательный аппарат</translation>
    </message>
    <message>
        <source>drone</source>
        <translation>дрон</translation>
    </message>
    <message>
        <source>electric aircraft</source>
        <translation>электросамолёт</translation>
    </message>
    <message>
        <source>hovercraft</source>
        <translation>судно на воздушной подушке</translation>
    </message>
    <message>
        <source>jet</source>
        <translation>реактивный самолёт</translation>
    </message>
    <message>
        <source>missile</source>
        <translation>боевая ракета</translation>
    </message>
    <message>
        <source>propeller aircraft</source>
        <translation>винтовой самолёт</translation>
    </message>
    <message>
        <source>remotely piloted aircraft</source>
        <translation>дистанционно пилотируемый летательный аппарат</translation>
    </message>
    <message>
        <source>solar powered aircraft</source>
        <translation>самолёт на солнечной энергии</translation>
    </message>
    <message>
        <source>vertical takeoff aircraft</source>
        <translation>самолёт вертикального взлёта</translation>
    </message>
    <message>
        <source>experimental aircraft</source>
        <translation>экспериментальный летательный аппарат</translation>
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
        <translation>RSGB (Радиообщество Великобритании)</translation>
    </message>
    <message>
        <source>RACES</source>
        <translation>RACES</translation>
    </message>
    <message>
        <source>SATERN (Salvation Army)</source>
        <translation>SATERN (Армия спасения)</translation>
    </message>
    <message>
        <source>Winlink</source>
        <translation>Winlink</translation>
    </message>
    <message>
        <source>C4FM Yaesu repeater</source>
        <translation>ретранслятор Yaesu C4FM</translation>
    </message>
    <message>
        <source>blimp</source>
        <translation>дирижабль</translation>
    </message>
    <message>
        <source>manned balloon</source>
        <translation>пилотируемый аэростат</translation>
    </message>
    <message>
        <source>tethered balloon</source>
        <translation>привязной аэростат</translation>
    </message>
    <message>
        <source>constant pressure balloon (long duration)</source>
        <translation>аэростат постоянного давления (долгий полёт)</translation>
    </message>
    <message>
        <source>rocket-bearing balloon (rockoon)</source>
        <translation>аэростат с ракетой (rockoon)</translation>
    </message>
    <message>
        <source>world-round balloon</source>
        <translation>кругосветный аэростат</translation>
    </message>
    <message>
        <source>mobile DTMF user</source>
        <translation>мобильный пользователь DTMF</translation>
    </message>
    <message>
        <source>handheld DTMF user</source>
        <translation>пользователь DTMF с носимой радиостанцией</translation>
    </message>
    <message>
        <source>house DTMF user</source>
        <translation>пользователь DTMF из дома</translation>
    </message>
    <message>
        <source>EchoLink DTMF report</source>
        <translation>DTMF-отчёт EchoLink</translation>
    </message>
    <message>
        <source>IRLP DTMF report</source>
        <translation>DTMF-отчёт IRLP</translation>
    </message>
    <message>
        <source>RFID report</source>
        <translation>отчёт RFID</translation>
    </message>
    <message>
        <source>AllStar DTMF report</source>
        <translation>DTMF-отчёт AllStar</translation>
    </message>
    <message>
        <source>D-STAR report</source>
        <translation>отчёт D-STAR</translation>
    </message>
    <message>
        <source>OLPC laptop (XO)</source>
        <translation>ноутбук OLPC (XO)</translation>
    </message>
    <message>
        <source>ham radio club</source>
        <translation>радиоклуб</translation>
    </message>
    <message>
        <source>electronics store</source>
        <translation>магазин электроники</translation>
    </message>
    <message>
        <source>hamfest</source>
        <translation>радиоярмарка</translation>
    </message>
    <message>
        <source>hardware store</source>
        <translation>хозяйственный магазин</translation>
    </message>
    <message>
        <source>battery electric car</source>
        <translation>электромобиль</translation>
    </message>
    <message>
        <source>ethanol car</source>
        <translation>автомобиль на этаноле</translation>
    </message>
    <message>
        <source>fuel cell or hydrogen car</source>
        <translation>автомобиль на топливных элементах или водороде</translation>
    </message>
    <message>
        <source>homemade vehicle</source>
        <translation>самодельное транспортное средство</translation>
    </message>
    <message>
        <source>plug-in hybrid car</source>
        <translation>подключаемый гибридный автомобиль</translation>
    </message>
    <message>
        <source>solar powered car</source>
        <translation>автомобиль на солнечной энергии</translation>
    </message>
    <message>
        <source>decontamination</source>
        <translation>дезактивация</translation>
    </message>
    <message>
        <source>SATERN mobile canteen</source>
        <translation>передвижная столовая SATERN</translation>
    </message>
    <message>
        <source>airport</source>
        <translation>аэропорт</translation>
    </message>
    <message>
        <source>ferry landing</source>
        <translation>паромный причал</translation>
    </message>
    <message>
        <source>heliport</source>
        <translation>вертодром</translation>
    </message>
    <message>
        <source>rail depot</source>
        <translation>железнодорожная станция</translation>
    </message>
    <message>
        <source>bus depot</source>
        <translation>автовокзал</translation>
    </message>
    <message>
        <source>light rail or subway</source>
        <translation>легкорельсовый транспорт или метро</translation>
    </message>
    <message>
        <source>seaport depot</source>
        <translation>морской порт</translation>
    </message>
    <message>
        <source>WIDE1-1 digipeater</source>
        <translation>дигипитер WIDE1-1</translation>
    </message>
    <message>
        <source>alternate input digipeater</source>
        <translation>дигипитер с альтернативным входом</translation>
    </message>
    <message>
        <source>emergency powered digipeater</source>
        <translation>дигипитер с аварийным питанием</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>дигипитер с IGate</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with path trapping</source>
        <translation>дигипитер WIDEn-N с отсечением пути (trapping)</translation>
    </message>
    <message>
        <source>PacComm digipeater</source>
        <translation>дигипитер PacComm</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>дигипитер SSn-N</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>экспериментальный дигипитер</translation>
    </message>
    <message>
        <source>viscous digipeater</source>
        <translation>дигипитер с задержкой (viscous)</translation>
    </message>
    <message>
        <source>WIDEn-N, SSn-N digipeater with trapping</source>
        <translation>дигипитер WIDEn-N, SSn-N с отсечением (trapping)</translation>
    </message>
    <message>
        <source>ELT or EPIRB (distress beacon)</source>
        <translation>ELT или EPIRB (аварийный радиомаяк)</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>извержение вулкана или лава</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>дымка</translation>
    </message>
    <message>
        <source>blowing snow</source>
        <translation>метель</translation>
    </message>
    <message>
        <source>blowing dust or sand</source>
        <translation>пыльная или песчаная буря</translation>
    </message>
    <message>
        <source>fog</source>
        <translation>туман</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>receive-only IGate</source>
        <translation>IGate только на приём</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>узел PSKmail</translation>
    </message>
    <message>
        <source>transmitting IGate, 1 hop</source>
        <translation>передающий IGate, 1 ретрансляция</translation>
    </message>
    <message>
        <source>WIRES-X</source>
        <translation>WIRES-X</translation>
    </message>
    <message>
        <source>transmitting IGate, 2 hops</source>
        <translation>передающий IGate, 2 ретрансляции</translation>
    </message>
    <message>
        <source>AvMap G5</source>
        <translation>AvMap G5</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>опасность метана</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>детектор радиации</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>опасные отходы</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>череп и скрещённые кости</translation>
    </message>
    <message>
        <source>baby on board (stroller, pram)</source>
        <translation>ребёнок на борту (детская коляска)</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>лыжник</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>бегун</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>пеший турист</translation>
    </message>
    <message>
        <source>house on 50 Hz power</source>
        <translation>дом с питанием от сети 50 Гц</translation>
    </message>
    <message>
        <source>house on 60 Hz power</source>
        <translation>дом с питанием от сети 60 Гц</translation>
    </message>
    <message>
        <source>house on battery or off grid</source>
        <translation>дом на аккумуляторах или без сети</translation>
    </message>
    <message>
        <source>house on combined renewable power</source>
        <translation>дом на комбинированной возобновляемой энергии</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>дом на аварийном питании</translation>
    </message>
    <message>
        <source>house on geothermal power</source>
        <translation>дом на геотермальной энергии</translation>
    </message>
    <message>
        <source>house on hydro power</source>
        <translation>дом на гидроэнергии</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>дом, оператор на месте</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>дом на солнечной энергии</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>дом на энергии ветра</translation>
    </message>
    <message>
        <source>automobile crash site</source>
        <translation>место автомобильной аварии</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>опасное происшествие</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>место аварии с несколькими машинами</translation>
    </message>
    <message>
        <source>pile-up</source>
        <translation>массовое ДТП</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>авария грузовика</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>узел AllStar</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>узел EchoLink</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>ретранслятор IRLP</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>пункт сбора</translation>
    </message>
    <message>
        <source>EchoLink and IRLP (VoIP)</source>
        <translation>EchoLink и IRLP (VoIP)</translation>
    </message>
    <message>
        <source>WIRES (Yaesu VoIP)</source>
        <translation>WIRES (VoIP Yaesu)</translation>
    </message>
    <message>
        <source>802.11 network node</source>
        <translation>узел сети 802.11</translation>
    </message>
    <message>
        <source>802.11g network node</source>
        <translation>узел сети 802.11g</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>Field Day</translation>
    </message>
    <message>
        <source>Islands on the Air</source>
        <translation>Острова в эфире (IOTA)</translation>
    </message>
    <message>
        <source>Summits on the Air</source>
        <translation>Вершины в эфире (SOTA)</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>coal power plant</source>
        <translation>угольная электростанция</translation>
    </message>
    <message>
        <source>emergency power plant</source>
        <translation>аварийная электростанция</translation>
    </message>
    <message>
        <source>geothermal power plant</source>
        <translation>геотермальная электростанция</translation>
    </message>
    <message>
        <source>hydroelectric power plant</source>
        <translation>гидроэлектростанция</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>атомная электростанция</translation>
    </message>
    <message>
        <source>portable power</source>
        <translation>переносной источник питания</translation>
    </message>
    <message>
        <source>renewable power plant</source>
        <translation>электростанция на возобновляемой энергии</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>солнечная электростанция</translation>
    </message>
    <message>
        <source>turbine power plant</source>
        <translation>турбинная электростанция</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>ветроэлектростанция</translation>
    </message>
    <message>
        <source>bus-rail, trolley or streetcar</source>
        <translation>рельсовый автобус или трамвай</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>пригородный поезд</translation>
    </message>
    <message>
        <source>diesel train</source>
        <translation>дизельный поезд</translation>
    </message>
    <message>
        <source>electric train</source>
        <translation>электропоезд</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>грузовой поезд</translation>
    </message>
    <message>
        <source>gondola</source>
        <translation>канатная дорога (гондола)</translation>
    </message>
    <message>
        <source>high-speed rail</source>
        <translation>высокоскоростной поезд</translation>
    </message>
    <message>
        <source>inclined rail</source>
        <translation>фуникулёр</translation>
    </message>
    <message>
        <source>elevated rail</source>
        <translation>надземная железная дорога</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>монорельс</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>пассажирский поезд</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>паровоз</translation>
    </message>
    <message>
        <source>rail terminal (station)</source>
        <translation>железнодорожный вокзал (станция)</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>метро</translation>
    </message>
    <message>
        <source>excursion train</source>
        <translation>экскурсионный поезд</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>радиостанция Alinco</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>устройство Byonics</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>радиостанция Icom</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>радиостанция Kenwood</translation>
    </message>
    <message>
        <source>Yaesu or Standard radio</source>
        <translation>радиостанция Yaesu или Standard</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>ATV (квадроцикл)</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>клиника</translation>
    </message>
    <message>
        <source>shelter with emergency power</source>
        <translation>убежище с аварийным питанием</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>государственное учреждение</translation>
    </message>
    <message>
        <source>morgue</source>
        <translation>морг</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>сортировка пострадавших</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>кораблекрушение</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>прогулочное судно</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>грузовое судно</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>водолазное судно</translation>
    </message>
    <message>
        <source>emergency or medical transport boat</source>
        <translation>спасательное или санитарное судно</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>рыболовное судно</translation>
    </message>
    <message>
        <source>high-speed craft</source>
        <translation>скоростное судно</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>гидроцикл</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>полицейский катер</translation>
    </message>
    <message>
        <source>military ship</source>
        <translation>военный корабль</translation>
    </message>
    <message>
        <source>oil rig</source>
        <translation>нефтяная платформа</translation>
    </message>
    <message>
        <source>pilot boat</source>
        <translation>лоцманское судно</translation>
    </message>
    <message>
        <source>torpedo</source>
        <translation>торпеда</translation>
    </message>
    <message>
        <source>search and rescue boat</source>
        <translation>поисково-спасательное судно</translation>
    </message>
    <message>
        <source>tug</source>
        <translation>буксир</translation>
    </message>
    <message>
        <source>submarine or underwater operations</source>
        <translation>подводная лодка или подводные работы</translation>
    </message>
    <message>
        <source>wing-in-ground-effect craft</source>
        <translation>экраноплан</translation>
    </message>
    <message>
        <source>passenger ship (ferry)</source>
        <translation>пассажирское судно (паром)</translation>
    </message>
    <message>
        <source>large sailing ship</source>
        <translation>большое парусное судно</translation>
    </message>
    <message>
        <source>bulldozer, construction vehicle</source>
        <translation>бульдозер, строительная техника</translation>
    </message>
    <message>
        <source>gas truck</source>
        <translation>бензовоз</translation>
    </message>
    <message>
        <source>snowplough</source>
        <translation>снегоочиститель</translation>
    </message>
    <message>
        <source>tanker truck</source>
        <translation>автоцистерна</translation>
    </message>
    <message>
        <source>chlorine tanker</source>
        <translation>цистерна с хлором</translation>
    </message>
    <message>
        <source>hazardous goods truck</source>
        <translation>грузовик с опасным грузом</translation>
    </message>
    <message>
        <source>avalanche</source>
        <translation>лавина</translation>
    </message>
    <message>
        <source>green flood gauge</source>
        <translation>зелёный водомерный пост</translation>
    </message>
    <message>
        <source>mud slide</source>
        <translation>сель</translation>
    </message>
    <message>
        <source>normal flood gauge (blue)</source>
        <translation>обычный водомерный пост (синий)</translation>
    </message>
    <message>
        <source>red flood gauge</source>
        <translation>красный водомерный пост</translation>
    </message>
    <message>
        <source>snow blockage</source>
        <translation>снежный занос</translation>
    </message>
    <message>
        <source>yellow flood gauge</source>
        <translation>жёлтый водомерный пост</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>%1 cannot be made</source>
        <translation>не удаётся создать %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>%1 appears twice.</source>
        <translation>%1 встречается дважды.</translation>
    </message>
    <message>
        <source>must be true, false or &quot;greyed&quot;</source>
        <translation>должно быть true, false или &quot;greyed&quot;</translation>
    </message>
    <message>
        <source>must be text in quotes</source>
        <translation>должно быть текстом в кавычках</translation>
    </message>
    <message>
        <source>must be one of &quot;%1&quot; (it is %2)</source>
        <translation>должно быть одним из &quot;%1&quot; (сейчас %2)</translation>
    </message>
    <message>
        <source>%1 (it is %2)</source>
        <translation>%1 (сейчас %2)</translation>
    </message>
    <message>
        <source>%1 has no place in a settings file.</source>
        <translation>%1 не место в файле настроек.</translation>
    </message>
    <message>
        <source>this is no RQ817 settings file (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>это не файл настроек RQ817 (&quot;format&quot; должен быть &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>the file has format version %1; this program reads version %2.</source>
        <translation>файл в формате версии %1; эта программа читает версию %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in quotes.</source>
        <translation>&quot;%1&quot; должно быть текстом в кавычках.</translation>
    </message>
    <message>
        <source>&quot;saved&quot; must be a date and time such as &quot;2026-12-16T21:40:00Z&quot;.</source>
        <translation>&quot;saved&quot; должно быть датой и временем, например &quot;2026-12-16T21:40:00Z&quot;.</translation>
    </message>
    <message>
        <source>the file must hold its values in &quot;settings&quot;: { ... }.</source>
        <translation>файл должен содержать значения в &quot;settings&quot;: { ... }.</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is missing.</source>
        <translation>нет настройки &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line 1: the file is empty.</source>
        <translation>Строка 1: файл пуст.</translation>
    </message>
    <message>
        <source>Line %1: this is no settings file (%2).</source>
        <translation>Строка %1: это не файл настроек (%2).</translation>
    </message>
    <message>
        <source>Line 1: this is no settings file (it must be one object, { ... }).</source>
        <translation>Строка 1: это не файл настроек (он должен быть одним объектом, { ... }).</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 не сохранён: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>unknown setting %1; is it &quot;%2&quot;?</source>
        <translation>неизвестная настройка %1; может быть, имелось в виду &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>unknown setting %1: the tracker has no setting of that name.</source>
        <translation>неизвестная настройка %1: у трекера нет настройки с таким именем.</translation>
    </message>
    <message>
        <source>Line %1: a comma is missing at the end of the line.</source>
        <translation>Строка %1: в конце строки не хватает запятой.</translation>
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
                      30 35.00N 114 17.00E), Locator=JO62qm (QTH-локатор) или
                      Symbol=/&gt; (или имя, например car); флажки принимают
                      on или off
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
        <translatorcomment>glossary-skip: Exit: the process&apos;s exit status (код завершения), not the Exit button.</translatorcomment>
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
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 удалён из списка: %2.</translation>
    </message>
    <message>
        <source>The language of the messages and the help: %1; a language without a translation is English. Without it, the system&apos;s.</source>
        <translation>Язык сообщений и справки: %1; язык без перевода — английский. Без этого параметра — язык системы.</translation>
    </message>
</context>
<context>
    <name>ExtensionWords</name>
    <message>
        <source>course %1°</source>
        <translation>курс %1°</translation>
    </message>
    <message>
        <source>course unknown</source>
        <translation>курс неизвестен</translation>
    </message>
    <message>
        <source>speed %1 knots (%2 km/h)</source>
        <translation>скорость %1 уз (%2 км/ч)</translation>
    </message>
    <message>
        <source>speed unknown</source>
        <translation>скорость неизвестна</translation>
    </message>
    <message>
        <source>omni</source>
        <translation>круговая</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>направление не определено</translation>
    </message>
    <message>
        <source>best towards %1° (%2)</source>
        <translation>лучше всего на %1° (%2)</translation>
    </message>
    <message>
        <source>direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>пеленгация: сигнал S%1, %3 м (%2 фут.) над средним рельефом, %4 дБи, %5</translation>
    </message>
    <message>
        <source>range %1 mi (%2 km)</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>дальность %2 км (в милях: %1)</translation>
    </message>
</context>
<context>
    <name>FieldAssignments</name>
    <message>
        <source>is no state of a check box: give on or off</source>
        <translation>не состояние флажка: укажите on или off</translation>
    </message>
    <message>
        <source>is no choice here: give one of %1</source>
        <translation>здесь не вариант выбора: укажите одно из %1</translation>
    </message>
    <message>
        <source>is no item of the list: give one of %1</source>
        <translation>нет в списке: укажите одно из %1</translation>
    </message>
    <message>
        <source>takes digits only</source>
        <translation>принимает только цифры</translation>
    </message>
    <message>
        <source>is no position. </source>
        <translation>не позиция. </translation>
    </message>
    <message>
        <source>is no APRS symbol: its code must be a printable character</source>
        <translation>не символ APRS: его код должен быть печатаемым знаком</translation>
    </message>
    <message>
        <source>names no symbol: give a name, as car, or a table and code, as /&gt;</source>
        <translation>не называет символ: укажите имя, например car, или таблицу и код, например /&gt;</translation>
    </message>
    <message>
        <source>matches no symbol&apos;s name or code</source>
        <translation>не совпадает ни с именем, ни с кодом символа</translation>
    </message>
    <message>
        <source>the trans mode is %1</source>
        <translation>режим TX — %1</translation>
    </message>
    <message>
        <source>the fields are %1; the shortcuts %2</source>
        <translation>поля: %1; сокращения: %2</translation>
    </message>
    <message>
        <source>is no change: give NAME=VALUE, as Callsign=AB1CDE</source>
        <translation>не изменение: укажите NAME=VALUE, например Callsign=AB1CDE (позывной)</translation>
    </message>
    <message>
        <source>is no field of a settings file: %1</source>
        <translation>не поле файла настроек: %1</translation>
    </message>
    <message>
        <source>fails the write&apos;s check: </source>
        <translation>не проходит проверку перед записью: </translation>
    </message>
    <message>
        <source>%1 is greyed out in the window: %2.</source>
        <translation>%1 в окне неактивно: %2.</translation>
    </message>
    <message>
        <source>VirtualGpsPosition is no APRS position: %1</source>
        <translation>VirtualGpsPosition — не позиция APRS: %1</translation>
    </message>
    <message>
        <source>is not set: new coordinates could not keep the symbol and the rest of the fixed position %1, so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: %2</source>
        <translation>не задано: с новыми координатами не удалось бы сохранить символ и остальную часть фиксированной позиции %1, поэтому укажите весь текст целиком: VirtualGpsPosition=... Текущий текст — не позиция APRS: %2</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a control character that typing cannot enter</source>
        <translation>содержит &quot;%1&quot; — управляющий символ, который нельзя ввести с клавиатуры</translation>
    </message>
    <message numerus="yes">
        <source>is longer than the box&apos;s %n characters</source>
        <translation>
            <numerusform>длиннее, чем вмещает поле (%n символ)</numerusform>
            <numerusform>длиннее, чем вмещает поле (%n символа)</numerusform>
            <numerusform>длиннее, чем вмещает поле (%n символов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fixed position keeps its ambiguity: its last %n digits are blank, so others see the point only to within them.</source>
        <translation>
            <numerusform>Фиксированная позиция сохраняет неточность: пуста её последняя %n цифра, и другие видят точку лишь с этой точностью.</numerusform>
            <numerusform>Фиксированная позиция сохраняет неточность: пусты её последние %n цифры, и другие видят точку лишь с этой точностью.</numerusform>
            <numerusform>Фиксированная позиция сохраняет неточность: пусты её последние %n цифр, и другие видят точку лишь с этой точностью.</numerusform>
        </translation>
    </message>
    <message>
        <source>is an overlay: the %1 box takes / or \ only; type it into the fixed position (VirtualGpsPosition) instead</source>
        <extracomment>%1 is the Symbol field&apos;s caption; VirtualGpsPosition is the file&apos;s name of a field and stays.</extracomment>
        <translation>это оверлей: поле «%1» принимает только / или \; введите его в фиксированную позицию (VirtualGpsPosition)</translation>
    </message>
    <message numerus="yes">
        <source>matches %n symbols: %1; give the table and code of one</source>
        <translation>
            <numerusform>подходит %n символ: %1; укажите таблицу и код одного из них</numerusform>
            <numerusform>подходят %n символа: %1; укажите таблицу и код одного из них</numerusform>
            <numerusform>подходят %n символов: %1; укажите таблицу и код одного из них</numerusform>
        </translation>
    </message>
    <message>
        <source>The fixed position (%1) %2 is no APRS position, so its symbol is left as it was: %3</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 the text, %3 why it is no position.</extracomment>
        <translation>Фиксированная позиция («%1») %2 — не позиция APRS, поэтому её символ оставлен прежним: %3</translation>
    </message>
    <message>
        <source>The fixed position (%1) has the symbol %2 %3 too.</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption, %2 a symbol&apos;s code, %3 its name.</extracomment>
        <translation>Фиксированная позиция («%1») тоже получает символ %2 %3.</translation>
    </message>
    <message>
        <source>%1 is unchecked</source>
        <extracomment>%1 is the caption of a check box, as Digi Enable.</extracomment>
        <translation>флажок «%1» снят</translation>
    </message>
    <message>
        <source>%1 is unchecked, and the tracker gets the position only while it is checked</source>
        <extracomment>%1 is the Virtual GPS field&apos;s caption.</extracomment>
        <translation>флажок «%1» снят, а трекер получает позицию, только пока он установлен</translation>
    </message>
    <message>
        <source>%1 is checked</source>
        <extracomment>%1 is the caption of a check box, as Virtual GPS.</extracomment>
        <translation>флажок «%1» установлен</translation>
    </message>
</context>
<context>
    <name>FieldDomain</name>
    <message>
        <source>must be a whole number from %1 to %2 (a read may show %3 to %4)</source>
        <translation>должно быть целым числом от %1 до %2 (при чтении может быть от %3 до %4)</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, in digits (a read may show up to %2)</source>
        <translation>должно быть целым числом от 0 до %1, цифрами (при чтении может быть до %2)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, a character the tracker cannot take</source>
        <translation>содержит &quot;%1&quot; — символ, который трекер не принимает</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>содержит перевод строки</translation>
    </message>
    <message>
        <source>must be empty: the tracker has no such setting</source>
        <translation>должно быть пустым: у трекера нет такой настройки</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>должно быть одним из %1</translation>
    </message>
    <message>
        <source>must be checked, unchecked or greyed</source>
        <translation>должно быть установлено, снято или неактивно</translation>
    </message>
    <message>
        <source>A whole number from 0 to %1</source>
        <translation>Целое число от 0 до %1</translation>
    </message>
    <message>
        <source>One character</source>
        <translation>Один символ</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Целое число от %1 до %2</translation>
    </message>
    <message>
        <source>One of the list&apos;s items</source>
        <translation>Один из пунктов списка</translation>
    </message>
    <message>
        <source>On or off</source>
        <translation>on или off</translation>
    </message>
    <message>
        <source>One of %1</source>
        <translation>Одно из %1</translation>
    </message>
    <message numerus="yes">
        <source>must be at most %n characters long</source>
        <translation>
            <numerusform>должно быть не длиннее %n символа</numerusform>
            <numerusform>должно быть не длиннее %n символов</numerusform>
            <numerusform>должно быть не длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>До %n символа</numerusform>
            <numerusform>До %n символов</numerusform>
            <numerusform>До %n символов</numerusform>
        </translation>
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
        <translatorcomment>The frame of the output mode (KISS Out ...): data output; Выход is the Exit button.</translatorcomment>
        <translation>Вывод</translation>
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
        <translatorcomment>Close call: путь is what Russian hams call the digipeater path (WIDE1-1,WIDE2-1); маршрут would read as a route on a map; in messages «Путь %1» without the English.</translatorcomment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translatorcomment>An APRS symbol&apos;s overlay character; оверлей rather than наложение, everywhere (the messages had mixed both).</translatorcomment>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translatorcomment>Milliseconds between keying the transmitter and sending</translatorcomment>
        <translation>Задерж. PTT</translation>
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
        <translatorcomment>Said whole: «Ждать свободный» left the noun out.</translatorcomment>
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
        <translatorcomment>Spelt out as in the messages (режим TX), not Режим TX.</translatorcomment>
        <translation>Режим TX</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>Интервал (с)</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translatorcomment>Short for the check box; виртуальный GPS, inflected, in prose.</translatorcomment>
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
        <translatorcomment>Close call: темп, as the Slow rate caption; интервал is Delay Time (Интервал (с)).</translatorcomment>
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
    <message numerus="yes">
        <source>Up to %n characters: a position in APRS form, such as %1</source>
        <translation>
            <numerusform>До %n знака: позиция в формате APRS, например %1</numerusform>
            <numerusform>До %n знаков: позиция в формате APRS, например %1</numerusform>
            <numerusform>До %n знаков: позиция в формате APRS, например %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not sent to the tracker</source>
        <translation>Не передаётся в трекер</translation>
    </message>
    <message numerus="yes">
        <source>%2 to %n letters and digits, such as %1</source>
        <extracomment>%2 is the fewest characters.</extracomment>
        <translation>
            <numerusform>От %2 до %n символа (буквы и цифры), например %1</numerusform>
            <numerusform>От %2 до %n символов (буквы и цифры), например %1</numerusform>
            <numerusform>От %2 до %n символов (буквы и цифры), например %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Four digits: %2 to %3 seconds</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Четыре цифры: от %2 до %3 секунд</translation>
    </message>
    <message>
        <source>MHz, in the form %4, such as %1</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx; %1 an example.</extracomment>
        <translation>МГц, в виде %4, например %1</translation>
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
    <name>IniFile</name>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>[%1] %2 would hold a line break</source>
        <translation>[%1] %2 содержал бы перевод строки</translation>
    </message>
    <message>
        <source>[%1] %2 would not be found again on reading</source>
        <translation>[%1] %2 не нашёлся бы при чтении</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>в него нельзя записать (%1)</translation>
    </message>
</context>
<context>
    <name>IniFileLock</name>
    <message>
        <source>the disk is read-only</source>
        <translation>диск только для чтения</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>система отказала</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>не удаётся создать его папку %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>не удаётся создать его файл блокировки %1 (%2)</translation>
    </message>
    <message>
        <source>it is locked by another program%1</source>
        <translation>он заблокирован другой программой%1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, процесс %2</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> на %1</translation>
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
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Язык системы</translation>
    </message>
</context>
<context>
    <name>LoadDefault</name>
    <message>
        <source>Default Load Successed</source>
        <translation>Заводские значения загружены</translation>
    </message>
</context>
<context>
    <name>PhgWords</name>
    <message>
        <source>omni</source>
        <translation>круговая</translation>
    </message>
    <message>
        <source>directional, best towards %1° (%2)</source>
        <translation>направленная, лучше всего на %1° (%2)</translation>
    </message>
    <message>
        <source>%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi (%7 km)</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>%1 Вт, %3 м (%2 фут.) над средним рельефом, %4 дБи, %5, около %7 км (в милях: %6)</translation>
    </message>
    <message>
        <source>direction undefined</source>
        <translation>направление не определено</translation>
    </message>
</context>
<context>
    <name>PortDiagnosis</name>
    <message>
        <source>%1 may not be used by this user: it belongs to the group %2. Add the user to that group (sudo usermod -aG %2 $USER) and log in again.</source>
        <translation>этому пользователю нельзя использовать %1: устройство принадлежит группе %2. Добавьте пользователя в эту группу (sudo usermod -aG %2 $USER) и войдите в систему снова.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>другой программой</translation>
    </message>
    <message>
        <source>, %1 (process %2)</source>
        <translation>, %1 (процесс %2)</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (процесс %1)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close it and try again.</source>
        <translatorcomment>%2 is «другой программой», in the instrumental case, so the verb is занят: «COM1 занят другой программой».</translatorcomment>
        <translation>%1 занят %2. Закройте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 cannot be locked: none of the folders for lock files (%2) can be written.</source>
        <translation>%1 не удаётся заблокировать: ни в одну из папок для файлов блокировки (%2) нельзя записать.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>не удалось открыть %1 (%2).</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>not a serial device</source>
        <translation>не последовательное устройство</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>нет прав</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>занят %1</translation>
    </message>
    <message>
        <source>in use by process %1</source>
        <translation>занят процессом %1</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>занят</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>не блокируется</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не открывается</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or choose another port.</source>
        <translation>%1 не существует. Подключите адаптер или выберите другой порт.</translation>
    </message>
    <message>
        <source>%1 does not exist. Plug the adapter in, or correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 не существует. Подключите адаптер или исправьте строку %2= в разделе [Ports] файла RUDEdar.ini.</translation>
    </message>
    <message>
        <source>%1 is not a serial device. Correct the line %2= in the [Ports] section of RUDEdar.ini.</source>
        <translation>%1 не является последовательным устройством. Исправьте строку %2= в разделе [Ports] файла RUDEdar.ini.</translation>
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
    <name>PortNames</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.</source>
        <translation>%1 не является последовательным устройством.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2).</source>
        <translation>%1 не удаётся проверить (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 to %3 are all taken in the [Ports] section of %4. Remove a line no longer needed.</source>
        <translation>%1 нельзя дать имя: все имена от %2 до %3 заняты в разделе [Ports] файла %4. Удалите ненужную строку.</translation>
    </message>
    <message>
        <source>%1 has no device</source>
        <translation>у %1 нет устройства</translation>
    </message>
    <message>
        <source>%1 cannot be given a name: %2 cannot be written: %3.</source>
        <translation>%1 нельзя дать имя: в %2 нельзя записать: %3.</translation>
    </message>
</context>
<context>
    <name>PortOpening</name>
    <message>
        <source>The port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 не удаётся открыть: %2</translation>
    </message>
    <message>
        <source>no port settings are stored yet (a read or a write stores them)</source>
        <translation>настройки порта ещё не сохранены (их сохраняет чтение или запись)</translation>
    </message>
    <message>
        <source>the port refuses the line settings %1.</source>
        <translation>порт не принимает параметры линии %1.</translation>
    </message>
    <message>
        <source>flow control %1 is not one the port knows.</source>
        <translation>порт не знает управления потоком %1.</translation>
    </message>
    <message>
        <source>a port name is COM followed by its number.</source>
        <translation>имя порта — это COM и его номер.</translation>
    </message>
    <message>
        <source>a port is still open; wait for the running task to end.</source>
        <translation>порт ещё открыт; дождитесь окончания текущей задачи.</translation>
    </message>
    <message>
        <source>only COM%1 to COM%2 can be used.</source>
        <translation>можно использовать только COM%1–COM%2.</translation>
    </message>
    <message>
        <source>the port refuses a receive threshold of one byte.</source>
        <translation>порт не принимает порог приёма в один байт.</translation>
    </message>
    <message>
        <source>the stored receive buffer size is not a usable number.</source>
        <translation>сохранённый размер буфера приёма — непригодное число.</translation>
    </message>
    <message>
        <source>the stored transmit buffer size is not a usable number.</source>
        <translation>сохранённый размер буфера передачи — непригодное число.</translation>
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
    <message>
        <source>--lang needs a language; see rq817-config --help</source>
        <translation>для --lang нужно указать язык; см. rq817-config --help</translation>
    </message>
    <message>
        <source>unknown option %1; see rq817-config --help</source>
        <translation>неизвестный параметр %1; см. rq817-config --help</translation>
    </message>
</context>
<context>
    <name>QtSerialComm</name>
    <message>
        <source>%1 is open; the port cannot change until it is closed.</source>
        <translation>%1 открыт; порт нельзя сменить, пока он не закрыт.</translation>
    </message>
    <message>
        <source>there is no port %1; the ports are %2 to %3.</source>
        <translation>порта %1 нет; порты — от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 refuses the line settings %2 (%3).</source>
        <translation>%1 не принимает параметры линии %2 (%3).</translation>
    </message>
    <message>
        <source>%1 refuses handshaking %2 (%3).</source>
        <translation>%1 не принимает квитирование %2 (%3).</translation>
    </message>
    <message>
        <source>a receive threshold cannot be negative (%1).</source>
        <translation>порог приёма не может быть отрицательным (%1).</translation>
    </message>
    <message>
        <source>a receive buffer of %1 bytes is too small.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>буфер приёма в %1 Б слишком мал.</translation>
    </message>
    <message>
        <source>a transmit buffer of %1 bytes is too small.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>буфер передачи в %1 Б слишком мал.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 уже открыт.</translation>
    </message>
    <message>
        <source>%1 is not open.</source>
        <translation>%1 не открыт.</translation>
    </message>
    <message>
        <source>%1 did not take the bytes to send (%2).</source>
        <translation>%1 не принял байты для отправки (%2).</translation>
    </message>
    <message>
        <source>%1 (%2) was lost: the device went away.</source>
        <translation>%1 (%2) потерян: устройство пропало.</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not send what it was given: the device took nothing for %n seconds. Is the cable or the adapter stalled?</source>
        <translation>
            <numerusform>%1 не отправил переданные данные: устройство ничего не принимало в течение %n секунды. Не завис ли кабель или адаптер?</numerusform>
            <numerusform>%1 не отправил переданные данные: устройство ничего не принимало в течение %n секунд. Не завис ли кабель или адаптер?</numerusform>
            <numerusform>%1 не отправил переданные данные: устройство ничего не принимало в течение %n секунд. Не завис ли кабель или адаптер?</numerusform>
        </translation>
    </message>
    <message>
        <source>The line %1= in the [Ports] section of RUDEdar.ini names no device: enter one, such as %1=/dev/ttyUSB0.</source>
        <translation>Строка %1= в разделе [Ports] файла RUDEdar.ini не указывает устройство: впишите его, например %1=/dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>No device is entered for %1 in the [Ports] section of RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.</source>
        <translation>Для %1 в разделе [Ports] файла RUDEdar.ini не указано устройство: добавьте строку вида %1=/dev/ttyUSB0.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 holds no list of files; it is started afresh.</source>
        <translation>%1 не содержит списка файлов; список начат заново.</translation>
    </message>
</context>
<context>
    <name>RegularFiles</name>
    <message>
        <source>there is no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск только для чтения</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 не удаётся записать: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>его папка не существует</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>он больше %1 КиБ</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>он защищён от записи</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>он открыт другой программой</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>serial number %1</source>
        <translation>серийный номер %1</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Read Config</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Успешно прочитано</translation>
    </message>
    <message>
        <source>No settings came from the tracker.</source>
        <translation>Трекер не прислал ни одной настройки.</translation>
    </message>
    <message>
        <source>Read incomplete: line %1 did not come.</source>
        <translation>Чтение неполное: строка %1 не пришла.</translation>
    </message>
    <message>
        <source>Read incomplete: lines %1 and %2 did not come.</source>
        <translation>Чтение неполное: строки %1 и %2 не пришли.</translation>
    </message>
    <message>
        <source>%1 was lost.</source>
        <translation>%1 потерян.</translation>
    </message>
    <message>
        <source>Write Config is still running; wait for it to end.</source>
        <translation>Запись по кнопке «Записать» ещё идёт; дождитесь её окончания.</translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>Запись выполнена успешно!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>Ошибка записи, попробуйте ещё раз!</translation>
    </message>
    <message>
        <source>Read Config is still running; click Stop first.</source>
        <translation>Чтение по кнопке «Прочитать» ещё идёт; сначала нажмите «Стоп».</translation>
    </message>
    <message>
        <source>Write stopped: the port was closed.</source>
        <translation>Запись остановлена: порт закрыт.</translation>
    </message>
    <message>
        <source>Write cut short: %1 was lost.</source>
        <translation>Запись прервана: %1 потерян.</translation>
    </message>
    <message>
        <source>Write cut short: %1 stopped taking bytes.</source>
        <translation>Запись прервана: %1 перестал принимать байты.</translation>
    </message>
    <message>
        <source>(%1 could not be stored in %2: %3.)</source>
        <translation>(%1 не удалось сохранить в %2: %3.)</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>Соединение не удалось</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>Соединение установлено</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Please restart RQ817......Connection %1/30Times......</source>
        <translation>Перезапустите RQ817... Попытка соединения %1/30...</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>Запись... </translation>
    </message>
    <message>
        <source>ComPort%1 is Open , Connecting.....</source>
        <translation>Порт %1 открыт, соединение...</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings; writing again mends it.</source>
        <translation>В трекере может оказаться смесь старых и новых настроек; повторная запись это исправит.</translation>
    </message>
    <message>
        <source>Write failure: the tracker stopped answering after command %1 of %2.</source>
        <translation>Ошибка записи: трекер перестал отвечать после команды %1 из %2.</translation>
    </message>
    <message>
        <source>Restart the tracker within 15 seconds of starting the read, and check the cable and the port.</source>
        <translation>Перезапустите трекер в течение 15 секунд после начала чтения и проверьте кабель и порт.</translation>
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
    <name>SmartBeaconing</name>
    <message>
        <source>%1 is empty: give a whole number from 0 to 999.</source>
        <translation>%1 пусто: укажите целое число от 0 до 999.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no whole number from 0 to 999.</source>
        <translation>%1 &quot;%2&quot; — не целое число от 0 до 999.</translation>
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
    <name>Startup</name>
    <message>
        <source>No serial port can be used. </source>
        <translation>Нет пригодного последовательного порта. </translation>
    </message>
    <message>
        <source>A serial device was found (%1), but it has no name from %2 to %3: the [Ports] section of %4 is full or cannot be written.</source>
        <translation>Найдено последовательное устройство (%1), но у него нет имени от %2 до %3: раздел [Ports] файла %4 заполнен или недоступен для записи.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again, or enter its device in the [Ports] section of %1.</source>
        <translation>Последовательный порт не найден. Подключите кабель трекера и запустите программу снова или укажите его устройство в разделе [Ports] файла %1.</translation>
    </message>
    <message>
        <source>No serial port was found: the devices named in the [Ports] section of %1 are not there now (%2). Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Последовательный порт не найден: устройств, указанных в разделе [Ports] файла %1, сейчас нет (%2). Подключите кабель трекера и запустите программу снова.</translation>
    </message>
    <message>
        <source>A serial port was found (%1), but the program opens %2 to %3 only: give the adapter one of those numbers in the Device Manager.</source>
        <translation>Найден последовательный порт (%1), но программа открывает только порты с %2 по %3: назначьте адаптеру один из этих номеров в диспетчере устройств.</translation>
    </message>
    <message>
        <source>No serial port was found. Plug in the tracker&apos;s cable and start the program again.</source>
        <translation>Последовательный порт не найден. Подключите кабель трекера и запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message numerus="yes">
        <source>%1 %2 ... %Ln earlier bytes left out
</source>
        <extracomment>The time and TX or RX stay as they are: they are the log&apos;s columns.</extracomment>
        <translation>
            <numerusform>%1 %2 ... пропущен %Ln предыдущий байт
</numerusform>
            <numerusform>%1 %2 ... пропущены %Ln предыдущих байта
</numerusform>
            <numerusform>%1 %2 ... пропущено %Ln предыдущих байт
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TypedCoordinates</name>
    <message>
        <source>&apos;%1&apos; has no place in a coordinate: type digits, a decimal point, a minus sign, N, S, E or W.</source>
        <translation>&apos;%1&apos; не место в координате: вводите цифры, десятичную точку, минус, N, S, E или W.</translation>
    </message>
    <message>
        <source>Nothing before the &apos;%1&apos;: the latitude comes first.</source>
        <translation>Перед &apos;%1&apos; ничего нет: сначала идёт широта.</translation>
    </message>
    <message>
        <source>Two separators in a row: one &apos;%1&apos; between the latitude and the longitude is enough.</source>
        <translation>Два разделителя подряд: между широтой и долготой достаточно одного &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Two hemisphere letters in a row: %1 and %2.</source>
        <translation>Две буквы полушария подряд: %1 и %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number.</source>
        <translation>&apos;%1&apos; — не число.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; follows no number.</source>
        <translation>&apos;%1&apos; не следует за числом.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no hemisphere letter: they are N, S, E and W.</source>
        <translation>&apos;%1&apos; — не буква полушария: это N, S, E и W.</translation>
    </message>
    <message>
        <source>%1 stands alone: a hemisphere letter goes with a number.</source>
        <translation>%1 стоит отдельно: буква полушария идёт вместе с числом.</translation>
    </message>
    <message>
        <source>%1 is no hemisphere for a %2: it takes %3 or %4.</source>
        <translation>%1 — не полушарие для поля «%2»: допустимы %3 или %4.</translation>
    </message>
    <message>
        <source>Only the degrees take a sign: &apos;%1&apos;.</source>
        <translation>Знак ставится только у градусов: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a minus sign and a hemisphere letter: give one of them.</source>
        <translation>В &apos;%1&apos; есть и минус, и буква полушария: оставьте что-то одно.</translation>
    </message>
    <message>
        <source>%1 minutes: minutes go up to 59.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>%1 мин: минут бывает не больше 59.</translation>
    </message>
    <message>
        <source>%1 %2 is over %3 degrees.</source>
        <translation>%1 %2 больше %3 градусов.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; gives minutes but no hemisphere: add %3 or %4, or a minus sign for %5.</source>
        <translation>Поле «%1» &apos;%2&apos; содержит минуты, но без полушария: добавьте %3 или %4 либо минус для %5.</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; the marks are out of place: degrees °, minutes &apos;, seconds &quot;.</source>
        <translation>В &apos;%1&apos; знаки стоят не на месте: градусы °, минуты &apos;, секунды &quot;.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусы</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>%1 %2: %2 go up to 59.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>%1 (%2): %2 — не больше 59.</translation>
    </message>
    <message>
        <source>Type a %1, as %2.</source>
        <translation>Введите значение «%1», например %2.</translation>
    </message>
    <message>
        <source>30.5833 or 30 35.00N</source>
        <translation>30.5833 или 30 35.00N</translation>
    </message>
    <message>
        <source>114.2833 or 114 17.00E</source>
        <translation>114.2833 или 114 17.00E</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is more than one %2: type one, as %3.</source>
        <translation>&apos;%1&apos; — больше одного значения «%2»: введите одно, например %3.</translation>
    </message>
    <message>
        <source>Only one angle: a position is a latitude and a longitude, as 30.5833, 114.2833.</source>
        <translation>Только один угол: позиция — это широта и долгота, например 30.5833, 114.2833.</translation>
    </message>
    <message>
        <source>Which numbers are the latitude in &apos;%1&apos;? Put a comma between the latitude and the longitude.</source>
        <translation>Какие числа в &apos;%1&apos; — широта? Поставьте запятую между широтой и долготой.</translation>
    </message>
    <message>
        <source>Type a position: a latitude and a longitude, as 30.5833, 114.2833, or a locator, as OL72.</source>
        <translation>Введите позицию: широту и долготу, например 30.5833, 114.2833, или QTH-локатор, например OL72.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; reads as %2 angles: a position is a latitude and a longitude. Put a comma between the two.</source>
        <translatorcomment>The count stands after a colon (or as a unit sign) so that the text reads right for 1, 2, 5 and 21 until the message has plural forms.</translatorcomment>
        <translation>В &apos;%1&apos; углов: %2, а позиция — это широта и долгота. Поставьте между ними запятую.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2: a comma between digits is a decimal comma, as in 52,52. To give the latitude and the longitude together, put a space or a semicolon after the comma between them, as 52.52, 13.40.</source>
        <translation>&apos;%1&apos; — не %2: запятая между цифрами — это десятичная запятая, как в 52,52. Чтобы указать широту и долготу вместе, поставьте после разделяющей их запятой пробел или точку с запятой, например 52.52, 13.40.</translation>
    </message>
    <message>
        <source>Write decimals with a point, as 30.5833, 114.2833, or put a semicolon between the latitude and the longitude, as 30,5833; 114,2833.</source>
        <translation>Пишите десятичные дроби через точку, например 30.5833, 114.2833, или поставьте точку с запятой между широтой и долготой, например 30,5833; 114,2833.</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; has %n numbers: an angle has degrees, minutes and seconds at most. Put a comma between the latitude and the longitude.</source>
        <translation>
            <numerusform>В &apos;%1&apos; %n число, а у угла не больше градусов, минут и секунд. Поставьте запятую между широтой и долготой.</numerusform>
            <numerusform>В &apos;%1&apos; %n числа, а у угла не больше градусов, минут и секунд. Поставьте запятую между широтой и долготой.</numerusform>
            <numerusform>В &apos;%1&apos; %n чисел, а у угла не больше градусов, минут и секунд. Поставьте запятую между широтой и долготой.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesOrigin</name>
    <message>
        <source>Read from %1 at %2</source>
        <translation>Прочитано с %1 в %2</translation>
    </message>
    <message>
        <source>Opened from %1</source>
        <translation>Открыто из %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Factory values</source>
        <translation>Заводские значения</translation>
    </message>
    <message>
        <source>written to %1 at %2</source>
        <translation>записано на %1 в %2</translation>
    </message>
    <message>
        <source>Typed by hand</source>
        <translation>Введено вручную</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>изменено</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>The tracker holds every value written.</source>
        <translation>Трекер хранит все записанные значения.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>совпадает</translation>
    </message>
    <message>
        <source>DIFFERS</source>
        <translation>ОТЛИЧАЕТСЯ</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>не отправлено</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differs: %2</source>
        <translation>
            <numerusform>Отличается %n значение из %1: %2</numerusform>
            <numerusform>Отличаются %n значения из %1: %2</numerusform>
            <numerusform>Отличаются %n значений из %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 values differ: %2</source>
        <translation>
            <numerusform>Отличается %n значение из %1: %2</numerusform>
            <numerusform>Отличаются %n значения из %1: %2</numerusform>
            <numerusform>Отличаются %n значений из %1: %2</numerusform>
        </translation>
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
    <name>WriteChecks</name>
    <message>
        <source>Write Error , </source>
        <translation>Ошибка записи, </translation>
    </message>
    <message>
        <source>Callsigh must be more than three character</source>
        <translatorcomment>The check asks for at least three characters; said right here, the English keeps its own wording.</translatorcomment>
        <translation>Позывной должен содержать не меньше трёх символов</translation>
    </message>
    <message>
        <source>%1 Value Must be one character .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>Значение «%1» должно быть одним символом.</translation>
    </message>
    <message>
        <source>%1 holds a character the tracker cannot take .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>Поле «%1» содержит символ, который трекер не принимает.</translation>
    </message>
    <message>
        <source>%1 Value Must be %2-%3 .</source>
        <extracomment>%1 is a field&apos;s caption.</extracomment>
        <translation>Значение «%1» должно быть %2-%3.</translation>
    </message>
    <message>
        <source>Delay Time Value Must be %2-%3 .</source>
        <extracomment>%2 and %3 are the lowest and the highest delay time, as 0000 and 9999.</extracomment>
        <translation>Значение «Интервал» должно быть %2-%3.</translation>
    </message>
    <message>
        <source>Longitude And Latitude Value Must be %2 ---%3 Between</source>
        <extracomment>%2 and %3 are the lowest and the highest offset, as -45 and 45.</extracomment>
        <translation>Значения долготы и широты должны быть от %2 до %3</translation>
    </message>
    <message>
        <source>Tx/Rx Value Must be %4 .</source>
        <extracomment>%4 is the frequency&apos;s form, as xxx.xxxx.</extracomment>
        <translation>Значение Tx/Rx должно иметь вид %4.</translation>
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
        <source>Save File...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translatorcomment>Close call: обмен (what passes over the cable) rather than the loanword трафик.</translatorcomment>
        <translation>Обмен...</translation>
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
        <source>Symbol: %1 (%2)</source>
        <translation>Символ: %1 (%2)</translation>
    </message>
    <message>
        <source>, usually with no SSID</source>
        <translation>, обычно без SSID</translation>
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
        <source>, SSID -%1 suggested</source>
        <translation>, рекомендуется SSID -%1</translation>
    </message>
    <message>
        <source>The next start may still speak the language chosen before: %1</source>
        <translation>При следующем запуске может остаться ранее выбранный язык: %1</translation>
    </message>
    <message>
        <source>The settings shown were changed by hand and are neither written nor saved: leaving drops them.</source>
        <translation>Показанные настройки изменены вручную и не записаны и не сохранены: при выходе они будут потеряны.</translation>
    </message>
    <message>
        <source>%1 is dropped from the list: %2.</source>
        <translation>%1 убран из списка: %2.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;Read Config</source>
        <translation>&amp;Прочитать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Последние файлы</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Tracker</source>
        <translation>&amp;Трекер</translation>
    </message>
    <message>
        <source>&amp;Write Config</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>Про&amp;верить</translation>
    </message>
    <message>
        <source>Load &amp;Default</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>&amp;Traffic...</source>
        <translation>&amp;Обмен...</translation>
    </message>
    <message>
        <source>&amp;APRS</source>
        <translation>&amp;APRS</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Символ...</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>&amp;Позиция...</translation>
    </message>
    <message>
        <source>&amp;Frequencies...</source>
        <translation>&amp;Частоты...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;About rq817-config</source>
        <translation>&amp;О программе rq817-config</translation>
    </message>
    <message>
        <source>No manual is installed: %1 is in none of %2.</source>
        <translation>Руководство не установлено: %1 нет ни в одной из папок %2.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: the desktop has no program for it.</source>
        <translation>Не удалось открыть руководство %1: в окружении рабочего стола нет программы для него.</translation>
    </message>
    <message>
        <source>No tracker version: none has been read yet, or the last read brought none.</source>
        <translation>Версия трекера неизвестна: трекер ещё не читали, или последнее чтение не принесло версии.</translation>
    </message>
    <message>
        <source>The tracker read last reported: %1</source>
        <translation>Последний прочитанный трекер сообщил: %1</translation>
    </message>
    <message>
        <source>About rq817-config</source>
        <translation>О программе rq817-config</translation>
    </message>
    <message>
        <source>%1

Configures the RQ817 APRS tracker over its serial cable.

Released under the MIT License: free to use, change and pass on, with no warranty.

%2</source>
        <translation>%1

Настраивает APRS-трекер RQ817 через его последовательный кабель.

Распространяется по лицензии MIT: можно свободно использовать, изменять и передавать другим, без каких-либо гарантий.

%2</translation>
    </message>
    <message>
        <source>Plot smart &amp;beaconing...</source>
        <translation>&amp;График SmartBeaconing...</translation>
    </message>
    <message>
        <source>Show settings kept in a file (%1)</source>
        <translation>Показать настройки из файла (%1)</translation>
    </message>
    <message>
        <source>Keep the settings shown in a file (%1)</source>
        <translation>Сохранить показанные настройки в файл (%1)</translation>
    </message>
    <message>
        <source>What the cable carries, both ways (%1)</source>
        <translation>Что идёт по кабелю в обе стороны (%1)</translation>
    </message>
    <message>
        <source>The %1 box holds / or \ only, so no overlay can be set there; a fixed position text can carry one.</source>
        <extracomment>%1 is the Symbol field&apos;s caption.</extracomment>
        <translation>В поле «%1» только / или \, оверлей там задать нельзя; его может нести текст фиксированной позиции.</translation>
    </message>
    <message>
        <source>The %1 and %2 boxes name no APRS symbol.</source>
        <extracomment>%1 and %2 are the Symbol and Overlay fields&apos; captions.</extracomment>
        <translation>Поля «%1» и «%2» не задают символ APRS.</translation>
    </message>
    <message>
        <source>The settings files used last (%1)</source>
        <translation>Последние использованные файлы настроек (%1)</translation>
    </message>
    <message>
        <source>&amp;Whole status line</source>
        <translation>&amp;Строка состояния целиком</translation>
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
        <translatorcomment>Maidenhead locator; QTH-локатор in full everywhere, as Russian hams say it.</translatorcomment>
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
        <translation>QTH-&amp;локатор:</translation>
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
        <translatorcomment>Mnemonic Б: В is Высота in this dialog.</translatorcomment>
        <translation>Вы&amp;брать...</translation>
    </message>
    <message>
        <source>&amp;Symbol:</source>
        <translation>&amp;Символ:</translation>
    </message>
    <message>
        <source>Takes &amp;messages (the text begins with =)</source>
        <translatorcomment>Mnemonic О: С is Символ in this dialog.</translatorcomment>
        <translation>Принимает со&amp;общения (текст начинается с =)</translation>
    </message>
    <message>
        <source>Am&amp;biguity:</source>
        <translatorcomment>APRS position ambiguity; неточность rather than неоднозначность, a word of logic.</translatorcomment>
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
        <translatorcomment>Mnemonic А: Н is Неточность and П is После символа in this dialog.</translatorcomment>
        <translation>Напр&amp;авление:</translation>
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
        <source>After the symbol</source>
        <translation>После символа</translation>
    </message>
    <message>
        <source>A&amp;fter the symbol:</source>
        <translation>&amp;После символа:</translation>
    </message>
    <message>
        <source>Kept as it is: another extension (course and speed as 088/036, range as RNG0050) or a comment.</source>
        <translation>Сохраняется как есть: другое расширение (курс и скорость, например 088/036, дальность, например RNG0050) или комментарий.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>The text after the symbol begins with the extension %1, and a position carries one: uncheck PHG or remove %1.</source>
        <translation>Текст после символа начинается с расширения %1, а позиция несёт только одно: снимите флажок PHG или удалите %1.</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <translation>комментарий «%1»</translation>
    </message>
    <message>
        <source>Omni</source>
        <comment>PHG direction: all round</comment>
        <translation>Во все стороны</translation>
    </message>
    <message>
        <source>N</source>
        <comment>PHG direction: compass point</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>PHG direction: compass point</comment>
        <translation>СВ</translation>
    </message>
    <message>
        <source>E</source>
        <comment>PHG direction: compass point</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>PHG direction: compass point</comment>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>S</source>
        <comment>PHG direction: compass point</comment>
        <translation>Ю</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>PHG direction: compass point</comment>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>W</source>
        <comment>PHG direction: compass point</comment>
        <translation>З</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>PHG direction: compass point</comment>
        <translation>СЗ</translation>
    </message>
    <message numerus="yes">
        <source>The text would have %n characters; the position box holds %1.</source>
        <translation>
            <numerusform>Текст занял бы %n знак; поле позиции вмещает %1.</numerusform>
            <numerusform>Текст занял бы %n знака; поле позиции вмещает %1.</numerusform>
            <numerusform>Текст занял бы %n знаков; поле позиции вмещает %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::Shutdown</name>
    <message>
        <source>Areyou EXIT) ?</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Are you Exit ?</source>
        <translation>Выйти из программы?</translation>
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
        <translation>Маяк каждые %1 при скорости %2 и ниже, каждые %3 при скорости %4 и выше, а между ними каждые %3 × %4 / скорость (скорость и время в единицах трекера). Поворот вызывает маяк, когда курс меняется больше чем на %5° + %6 / скорость, не чаще раза в %7; если этот порог выше 180°, поворот маяк не вызывает.</translation>
    </message>
    <message>
        <source> The trans mode shown, %1, does not beacon by them.</source>
        <translation> Показанный режим TX %1 не передаёт маяки по этим правилам.</translation>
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
        <source>Only the alternate table&apos;s symbols (\) take an overlay.</source>
        <translation>Оверлей бывает только у символов альтернативной таблицы (\).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbol matches</source>
        <translation>
            <numerusform>Найден %n символ</numerusform>
            <numerusform>Найдено %n символа</numerusform>
            <numerusform>Найдено %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbols match</source>
        <translation>
            <numerusform>Найден %n символ</numerusform>
            <numerusform>Найдено %n символа</numerusform>
            <numerusform>Найдено %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rq817::TextBox</name>
    <message>
        <source>Nothing was pasted: %1 takes digits only.</source>
        <translation>Ничего не вставлено: поле «%1» принимает только цифры.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one line of text, without tabs.</source>
        <translation>Ничего не вставлено: поле «%1» принимает одну строку текста без табуляций.</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1 takes one character.</source>
        <translation>Ничего не вставлено: поле «%1» принимает один символ.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: %1 takes up to %n characters.</source>
        <translation>
            <numerusform>Ничего не вставлено: поле «%1» принимает не больше %n символа.</numerusform>
            <numerusform>Ничего не вставлено: поле «%1» принимает не больше %n символов.</numerusform>
            <numerusform>Ничего не вставлено: поле «%1» принимает не больше %n символов.</numerusform>
        </translation>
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
        <translation>, QTH-локатор %1</translation>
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
