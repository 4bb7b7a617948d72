<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Continuous Get</source>
        <translation>Doorlopend ophalen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Flash lezen</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Flash schrijven</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>0 - 5 Kg:</source>
        <translation>0 - 5 kg:</translation>
    </message>
    <message>
        <source>0 Speed Boost Time</source>
        <translation>Optrektijd vanaf 0</translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation>Optrektijd vanaf 0:</translation>
    </message>
    <message>
        <source>10 - 15 Kg:</source>
        <translation>10 - 15 kg:</translation>
    </message>
    <message>
        <source>15 - 20 Kg:</source>
        <translation>15 - 20 kg:</translation>
    </message>
    <message>
        <source>20 - 30 Kg:</source>
        <translation>20 - 30 kg:</translation>
    </message>
    <message>
        <source>30 - 40 Kg:</source>
        <translation>30 - 40 kg:</translation>
    </message>
    <message>
        <source>40 - 50 Kg:</source>
        <translation>40 - 50 kg:</translation>
    </message>
    <message>
        <source>5 - 10 Kg:</source>
        <translation>5 - 10 kg:</translation>
    </message>
    <message>
        <source>50 - 60 Kg:</source>
        <translation>50 - 60 kg:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Assit0 Limit Current</source>
        <translation>Stand0 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation>Stand0 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation>Stand0:</translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation>Stand0: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation>Stand0: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation>Stand1 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation>Stand1 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation>Stand1:</translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation>Stand1: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation>Stand1: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation>Stand2 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation>Stand2 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation>Stand2:</translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation>Stand2: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation>Stand2: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation>Stand3 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation>Stand3 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation>Stand3:</translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation>Stand3: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation>Stand3: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation>Stand4 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation>Stand4 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation>Stand4:</translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation>Stand4: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation>Stand4: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation>Stand5 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation>Stand5 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation>Stand5:</translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation>Stand5: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation>Stand5: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation>Stand6 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation>Stand6 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation>Stand6:</translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation>Stand6: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation>Stand6: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation>Stand7 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation>Stand7 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation>Stand7:</translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation>Stand7: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation>Stand7: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation>Stand8 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation>Stand8 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation>Stand8:</translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation>Stand8: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation>Stand8: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation>Stand9 Stroomgrens</translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation>Stand9 Snelheidsgrens</translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation>Stand9:</translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation>Stand9: Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation>Stand9: Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Basisspanning</translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation>Basisspanning:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation>Stroomafname Spd0</translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation>Stroomafname Spd100</translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation>Stroomafname Spd20</translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation>Stroomafname Spd40</translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation>Stroomafname Spd60</translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation>Stroomafname Spd80</translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation>Stroomafname:</translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation>Stroomafname: Spd0</translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation>Stroomafname: Spd100</translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation>Stroomafname: Spd20</translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation>Stroomafname: Spd40</translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation>Stroomafname: Spd60</translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation>Stroomafname: Spd80</translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation>Stroomafname</translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation>Stroomafname(1-8):</translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation>Stroomafname(1-8): </translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation>Spanningstoename 0 - 5 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation>Spanningstoename 10 - 15 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation>Spanningstoename 15 - 20 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation>Spanningstoename 20 - 30 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation>Spanningstoename 30 - 40 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation>Spanningstoename 40 - 50 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation>Spanningstoename 5 - 10 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation>Spanningstoename 50 - 60 kg</translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation>Ingestelde stand</translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation>Ingestelde stand:</translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation>Ingestelde stand: </translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation>Ingestelde stand</translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation>Ingestelde stand:</translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation>Ingestelde stand: </translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation>Eindspanning</translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation>Eindspanning(x100mV):</translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation>Eindspanning(x100mV): </translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation>Foutspanning Max</translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation>Foutspanning Min</translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation>Foutspanning:</translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation>Foutspanning: Max</translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation>Foutspanning: Min</translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation>Vol Spd0</translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation>Vol Spd100</translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation>Vol Spd20</translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation>Vol Spd40</translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation>Vol Spd60</translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation>Vol Spd80</translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation>Vol(kg):</translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation>Vol(kg): Spd0</translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation>Vol(kg): Spd100</translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation>Vol(kg): Spd20</translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation>Vol(kg): Spd40</translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation>Vol(kg): Spd60</translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation>Vol(kg): Spd80</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe ver de pedalen draaien voordat de koppelondersteuning begint, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation>Hoe zacht de motor aanloopt bij trapondersteuning, als modus 1 tot 8. Wat elke modus doet en welk uiteinde het zachtst is, hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Hoe lang nadat de trapsignalen stoppen de controller de trapondersteuning stopt, in eenheden van 10 ms (255 is 2,55 s).</translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Hoe lang de ondersteuningsstroom nodig heeft om weg te ebben als de trapondersteuning stopt, in eenheden van 10 ms (255 is 2,55 s).</translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Hoe lang de controller de motor extra kracht geeft bij het wegrijden vanuit stilstand, in eenheden van 10 ms (255 is 2,55 s).</translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation>Hoeveel trapsensorsignalen de controller telt voordat de trapondersteuning begint, dus hoe ver de pedalen eerst draaien.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 0 tot 5 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 10 tot 15 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 15 tot 20 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 20 tot 30 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 30 tot 40 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 40 tot 50 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 5 tot 10 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Hoeveel de spanning van de koppelsensor stijgt bij een pedaalbelasting van 50 tot 60 kg, in millivolt. Met de andere zeven beschrijft ze de curve van de sensor van 0 tot 60 kg.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation>Hoe de ondersteuningsstroom afneemt, als niveau van 1 tot 8. Wat elk niveau betekent, hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation>Houdstroom</translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation>Houdstroom(%)</translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation>Houdstroom Spd0</translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation>Houdstroom Spd100</translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation>Houdstroom Spd20</translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation>Houdstroom Spd40</translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation>Houdstroom Spd60</translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation>Houdstroom Spd80</translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation>Houdstroom(%):</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation>Houdstroom(%): Spd0</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation>Houdstroom(%): Spd100</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation>Houdstroom(%): Spd20</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation>Houdstroom(%): Spd40</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation>Houdstroom(%): Spd60</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation>Houdstroom(%): Spd80</translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation>Stroomgrens(%)</translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation>Snelheidsgrens(%)</translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation>Stroombegrenzing</translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation>Stroombegrenzing(A):</translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation>Onderspanningsbeveiliging</translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation>Onderspanningsbeveiliging(V):</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation>MaxStroom Spd0</translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation>MaxStroom Spd100</translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation>MaxStroom Spd20</translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation>MaxStroom Spd40</translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation>MaxStroom Spd60</translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation>MaxStroom Spd80</translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation>MaxStroom(%):</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation>MaxStroom(%): Spd0</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation>MaxStroom(%): Spd100</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation>MaxStroom(%): Spd20</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation>MaxStroom(%): Spd40</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation>MaxStroom(%): Spd60</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation>MaxStroom(%): Spd80</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation>MinStroom Spd0</translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation>MinStroom Spd100</translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation>MinStroom Spd20</translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation>MinStroom Spd40</translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation>MinStroom Spd60</translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation>MinStroom Spd80</translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation>MinStroom(%):</translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation>MinStroom(%): Spd0</translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation>MinStroom(%): Spd100</translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation>MinStroom(%): Spd20</translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation>MinStroom(%): Spd40</translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation>MinStroom(%): Spd60</translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation>MinStroom(%): Spd80</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Modus: </translation>
    </message>
    <message>
        <source>Pedal Assist</source>
        <translation>Trapondersteuning</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation>Trapsensor</translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation>Trapsensor:</translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation>Trapsensor: </translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation>Basis lezen</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Flash lezen</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation>Trapondersteuning lezen</translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation>Gashendel lezen</translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation>Koppel lezen</translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation>Koppelsensor lezen</translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation>Terug Spd0</translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation>Terug Spd100</translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation>Terug Spd20</translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation>Terug Spd40</translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation>Terug Spd60</translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation>Terug Spd80</translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation>Terug(kg):</translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation>Terug(kg): Spd0</translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation>Terug(kg): Spd100</translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation>Terug(kg): Spd20</translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation>Terug(kg): Spd40</translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation>Terug(kg): Spd60</translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation>Terug(kg): Spd80</translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation>Zachte start</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation>Zachte start(1-8):</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation>Zachte start(1-8): </translation>
    </message>
    <message>
        <source>Spd0</source>
        <translation>Spd0</translation>
    </message>
    <message>
        <source>Spd100</source>
        <translation>Spd100</translation>
    </message>
    <message>
        <source>Spd20</source>
        <translation>Spd20</translation>
    </message>
    <message>
        <source>Spd40</source>
        <translation>Spd40</translation>
    </message>
    <message>
        <source>Spd60</source>
        <translation>Spd60</translation>
    </message>
    <message>
        <source>Spd80</source>
        <translation>Spd80</translation>
    </message>
    <message>
        <source>SpdMeter Signal</source>
        <translation>Snelheidssignalen</translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation>Snelheidssignalen:</translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation>Snelheidssignalen: </translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation>Maximumsnelheid</translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation>Maximumsnelheid:</translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation>Maximumsnelheid: </translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation>Snelheidsmetermodel</translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation>Snelheidsmetermodel:</translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation>Snelheidsmetermodel: </translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation>Starthoek Spd0</translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation>Starthoek Spd100</translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation>Starthoek Spd20</translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation>Starthoek Spd40</translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation>Starthoek Spd60</translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation>Starthoek Spd80</translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation>Starthoek:</translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation>Starthoek: Spd0</translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation>Starthoek: Spd100</translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation>Starthoek: Spd20</translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation>Starthoek: Spd40</translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation>Starthoek: Spd60</translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation>Starthoek: Spd80</translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation>Aanloopstroom</translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation>Aanloopstroom(%):</translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation>Aanloopstroom(%): </translation>
    </message>
    <message>
        <source>Start Spd0</source>
        <translation>Start Spd0</translation>
    </message>
    <message>
        <source>Start Spd100</source>
        <translation>Start Spd100</translation>
    </message>
    <message>
        <source>Start Spd20</source>
        <translation>Start Spd20</translation>
    </message>
    <message>
        <source>Start Spd40</source>
        <translation>Start Spd40</translation>
    </message>
    <message>
        <source>Start Spd60</source>
        <translation>Start Spd60</translation>
    </message>
    <message>
        <source>Start Spd80</source>
        <translation>Start Spd80</translation>
    </message>
    <message>
        <source>Start Voltage</source>
        <translation>Beginspanning</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation>Beginspanning(x100mv):</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation>Beginspanning(x100mv): </translation>
    </message>
    <message>
        <source>Start(Kg):</source>
        <translation>Start(kg):</translation>
    </message>
    <message>
        <source>Start(Kg): Spd0</source>
        <translation>Start(kg): Spd0</translation>
    </message>
    <message>
        <source>Start(Kg): Spd100</source>
        <translation>Start(kg): Spd100</translation>
    </message>
    <message>
        <source>Start(Kg): Spd20</source>
        <translation>Start(kg): Spd20</translation>
    </message>
    <message>
        <source>Start(Kg): Spd40</source>
        <translation>Start(kg): Spd40</translation>
    </message>
    <message>
        <source>Start(Kg): Spd60</source>
        <translation>Start(kg): Spd60</translation>
    </message>
    <message>
        <source>Start(Kg): Spd80</source>
        <translation>Start(kg): Spd80</translation>
    </message>
    <message>
        <source>Startup Dgree</source>
        <translation>Aanloopsignalen</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation>Aanloopsignalen(aantal signalen):</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation>Aanloopsignalen(aantal signalen): </translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation>Uitlooptijd</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation>Uitlooptijd(x10ms):</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation>Uitlooptijd(x10ms): </translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>De ondersteuningsstand bij trapondersteuning: een vaste stand 0 tot 9, of By Display&apos;s Command om de op het display gekozen stand te volgen.</translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>De ondersteuningsstand bij de gashendel: een vaste stand 0 tot 9, of By Display&apos;s Command om de op het display gekozen stand te volgen.</translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation>De accuspanning waarbij de onderspanningsbeveiliging van de controller ingrijpt; wat die dan met de motor doet, hangt af van de firmware van de controller. De lijst biedt de spanningen die passen bij de nominale spanning die de controller bij het verbinden meldt; een getypt getal wordt ongewijzigd verzonden.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De stroom die bij koppelondersteuning wordt aangehouden, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 0, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 1, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 2, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 3, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 4, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 5, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 6, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 7, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 8, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation>De stroomgrens in ondersteuningsstand 9, als percentage van de stroombegrenzing.</translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation>De stroomgrens waarmee de controller werkt, in ampère; de percentages van de stroomgrens van de ondersteuningsstanden zijn daarvan afgeleid. Of ze de accu- of de motorstroom begrenst, hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation>De stroom die de controller tijdens trapondersteuning aanhoudt, als percentage; van welke stroom en wanneer die geldt, hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>De stroom waarmee de motor aanloopt als de trapondersteuning begint, als percentage; van welke stroom hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>De stroom waarmee de motor aanloopt als de gashendel wordt opengedraaid, als percentage; van welke stroom hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De hoogste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>De hoogste koppelsensorspanning die de controller als in orde beschouwt; daarboven geldt de sensor als defect. Wat de controller dan doet, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation>Het soort trapsensor dat op de fiets zit, of None. De controller leest de trapsignalen daarnaar.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De laagste ondersteuningsstroom bij koppelondersteuning, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>De laagste koppelsensorspanning die de controller als in orde beschouwt; daaronder geldt de sensor als defect. Wat de controller dan doet, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation>Het aantal snelheidssignalen dat de snelheidsmeter geeft, samen met het snelheidsmetermodel in één byte verzonden. Hoe de controller ze telt (per wiel- of motoromwenteling), hangt af van de sensor en de firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning haar volle niveau bereikt, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning terugloopt als de belasting afneemt, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd0. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd100. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd20. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd40. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd60. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De pedaalbelasting waarbij de koppelondersteuning begint, in de kolom Spd80. De kolommen Spd0 tot Spd100 stellen dit in voor zes snelheden; hoe de controller ze gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation>De verhouding van de hoeksnelheid van de pedalen tot die van het wiel, maal 10 (10 tot 80 staan voor 1,0 tot 8,0), of Undeterminated. Hoe de controller die gebruikt, hangt af van zijn firmware.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 0, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 1, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 2, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 3, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 4, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 5, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 6, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 7, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 8, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>De snelheidsgrens in ondersteuningsstand 9, als percentage; van welke snelheid hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>De snelheid tot waar de trapondersteuning helpt: een vaste grens van 15 tot 40 km/h, of By Display&apos;s Command om de grens van het display over te nemen.</translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>De snelheid tot waar de gashendel de fiets aandrijft: een vaste grens van 15 tot 40 km/h, of By Display&apos;s Command om de grens van het display over te nemen.</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation>De signaalspanning van de gashendel waarbij de controller begint te reageren, in eenheden van 100 mV (50 is 5,0 V).</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation>De signaalspanning van de gashendel waarbij de controller vol vermogen geeft, in eenheden van 100 mV (50 is 5,0 V).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation>De uitgangsspanning van de koppelsensor zonder belasting op de pedalen, in millivolt: het nulpunt vanaf waar de controller de trapkracht meet.</translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation>De wieldiameter, die de controller nodig heeft om wiel- of motoromwentelingen om te rekenen naar rijsnelheid. Hij gaat in halve inches naar de controller; 700C heeft een eigen code, en een getypt getal wordt verdubbeld verzonden.</translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Gashendel</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation>Uitschakeltijd</translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation>Uitschakeltijd(x10ms):</translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation>Uitschakeltijd(x10ms): </translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Koppel</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation>Wat de gashendel instelt: een snelheid of een stroom.</translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation>Wieldiameter</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation>Wieldiameter(inch):</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation>Wieldiameter(inch): </translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation>Waar de controller zijn snelheidssignaal vandaan haalt: een externe wielsensor, een sensor in de motor of de fasen van de motor. Het deelt zijn byte met het aantal snelheidssignalen.</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Werkmodus</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation>Werkmodus(hoeksnelheid pedaal/wiel*10):</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation>Werkmodus(hoeksnelheid pedaal/wiel*10): </translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation>Basis schrijven</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Flash schrijven</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation>Trapondersteuning schrijven</translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation>Gashendel schrijven</translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation>Koppel schrijven</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>ampère</translation>
    </message>
    <message>
        <source>assist level</source>
        <translation>ondersteuningsstand</translation>
    </message>
    <message>
        <source>in</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>kilometer per uur</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>millivolt</translation>
    </message>
    <message>
        <source>mode number</source>
        <translation>modusnummer</translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation>geen eenheid vermeld</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation>procent van de stroombegrenzing</translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation>verhouding van de hoeksnelheid van pedaal tot wiel, maal 10</translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation>sensorsignalen</translation>
    </message>
    <message>
        <source>signals</source>
        <translation>signalen</translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation>snelheidssignalen</translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation>eenheden van 10 ms</translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation>eenheden van 100 mV</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>× 10 ms</source>
        <translation>× 10 ms</translation>
    </message>
    <message>
        <source>× 100 mV</source>
        <translation>× 100 mV</translation>
    </message>
    <message>
        <source>×10mS</source>
        <translation>×10mS</translation>
    </message>
    <message>
        <source>Delta Voltage:</source>
        <translation>Spanningstoename:</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation>Hoogtijd(ms):</translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation>Laagtijd(ms):</translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation>Niveau snelheidssignaal:</translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation>Snelheidssignalen totaal:</translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation>Koppelspanning(mV):</translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation>Een telling van de snelheidssignalen die de controller heeft ontvangen, zoals hij die meldt; wanneer de telling begint en of ze rondloopt, hangt af van de firmware van de controller.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversie</translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation>Hoe lang het snelheidssignaal het laatst hoog was, in milliseconden.</translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation>Hoe lang het snelheidssignaal het laatst laag was, in milliseconden.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation>Maximale stroom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation>Nominale spanning</translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation>Aantal snelheidssignalen</translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation>Hoogtijd van het snelheidssignaal</translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation>Niveau van het snelheidssignaal</translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation>Laagtijd van het snelheidssignaal</translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation>De accuspanning waarvoor de controller gemaakt is, zoals hij die meldt. Ze bepaalt de spanningen die de lijst Onderspanningsbeveiliging aanbiedt.</translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation>De hardwareversie van de controller zoals hij die meldt: hoofd- en subversie.</translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation>Het model van de controller zoals hij dat meldt: vier tekens.</translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation>De hoogste stroom die de controller volgens eigen melding aankan. De invoercontrole weigert een stroombegrenzing daarboven.</translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation>De fabrikantcode die de controller bij het verbinden meldt: vier tekens.</translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation>Het huidige niveau van de snelheidssignaalingang zoals de controller het meldt (een getal zonder vermelde eenheid).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation>De huidige uitgangsspanning van de koppelsensor, in millivolt; vergelijk ze met de basisspanning en de foutspanning van de pagina Koppel om de sensor te controleren.</translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation>De versie van de firmware van de controller zoals hij die meldt, vier delen. Wat veel instellingen doen, hangt af van deze firmware.</translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation>Koppelsensorspanning</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milliseconden</translation>
    </message>
    <message>
        <source>signal level</source>
        <translation>signaalniveau</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation>Mapnaam: </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>Bestanden: </translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation>Mappen: </translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation>Stations: </translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/uitvoerfout %1</translation>
    </message>
</context>
<context>
    <name>ClassicLoadWindow</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>ClassicSaveWindow</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>Check Connection</source>
        <translation>Verbinding controleren</translation>
    </message>
    <message>
        <source>Connection check report</source>
        <translation>Rapport van de verbindingscontrole</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Rapport kopiëren</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation>Zet het rapport als platte tekst op het klembord, voor een supportaanvraag</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Poort: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation>Eén regel per controle: OK, WARNING of PROBLEM, de bevinding en de oplossing</translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation>Klaar: het hoofdvenster houdt de poort vast en de controller heeft geantwoord op %1 bit/s.</translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation>Klaar: het hoofdvenster houdt de poort vast; nog geen controller heeft geantwoord.</translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation>Klaar: de controller heeft geantwoord.</translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation>Klaar: de poort heeft een probleem; zie de regels met PROBLEM.</translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation>Klaar: de poort is bruikbaar, maar geen controller heeft geantwoord.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestopt.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckTools</name>
    <message>
        <source>Check C&amp;onnection…</source>
        <translation>Verbinding &amp;controleren…</translation>
    </message>
</context>
<context>
    <name>ControllerInfo</name>
    <message>
        <source>Nominal Voltage: 24V</source>
        <translation>Nominale spanning: 24V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 36V</source>
        <translation>Nominale spanning: 36V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 48V</source>
        <translation>Nominale spanning: 48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 60V</source>
        <translation>Nominale spanning: 60V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-48V</source>
        <translation>Nominale spanning: 24-48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-60V</source>
        <translation>Nominale spanning: 24-60V</translation>
    </message>
    <message>
        <source>Manufacturer:%1</source>
        <translation>Fabrikant:%1</translation>
    </message>
    <message>
        <source>Model:%1</source>
        <translation>Model:%1</translation>
    </message>
    <message>
        <source>Harware Ver: V%1</source>
        <translation>Hardwareversie: V%1</translation>
    </message>
    <message>
        <source>Firmware Ver: V%1</source>
        <translation>Firmwareversie: V%1</translation>
    </message>
    <message>
        <source>Max.Current: %1A</source>
        <translation>Max. stroom: %1A</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Harware Ver:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Firmware Ver:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Nominal Voltage:</source>
        <translation>Nominale spanning:</translation>
    </message>
    <message>
        <source>Max.Current:</source>
        <translation>Max. stroom:</translation>
    </message>
</context>
<context>
    <name>DifferenceChoiceList</name>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation>%1, %2 pagina&apos;s %3, bestand %4</translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Vergelijken met bestand</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation>Spatie vinkt een veld aan of uit; ‘Selectie toepassen’ zet de aangevinkte waarden uit het bestand in de pagina&apos;s zonder ze te verzenden.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Selectie &amp;toepassen</translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation>Elk veld heeft de waarde uit %1.</translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation>Eén veld wijkt af van %1:</translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation>%1 velden wijken af van %2:</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation>%1 tot de maximale stroom van de controller</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation>Toegestaan: %1.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation>Toegestaan: %1, het bereik van zijn woord; geen invoercontrole.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation>Toegestaan: %1, het bereik van zijn byte; geen invoercontrole.</translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation>Keuzes: %1, of een getypt getal. %2</translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation>De keuzes volgen de nominale spanning van de controller: %1; of een getypt getal. %2</translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation>Keuzes: %1, volgens de nominale spanning van de verbonden controller, of een getypt getal. %2</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation>Keuzes: %1.</translation>
    </message>
</context>
<context>
    <name>FieldHelpDock</name>
    <message>
        <source>Field Help</source>
        <translation>Veldhulp</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation>Geen veld gekozen</translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation>Zet de cursor in een veld om te lezen wat het instelt.</translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation>%1: %2 %3 Bestandssleutel %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation> Eenheid: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation>‘%1’ op de pagina %2, bestandssleutel %3.</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Eenheid: %1.</translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation>Controller: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
</context>
<context>
    <name>FieldHelpTools</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Revert &amp;Field</source>
        <translation>&amp;Veld herstellen</translation>
    </message>
    <message>
        <source>Revert &amp;Page</source>
        <translation>&amp;Pagina herstellen</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Alles herstellen</translation>
    </message>
    <message>
        <source>&amp;Undo Revert</source>
        <translation>Herstellen &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>F&amp;ind Field…</source>
        <translation>Veld &amp;zoeken…</translation>
    </message>
    <message>
        <source>Field &amp;Help</source>
        <translation>Veld&amp;hulp</translation>
    </message>
    <message>
        <source>Revert to Controller &amp;Value (%1)</source>
        <translation>Terug naar &amp;controllerwaarde (%1)</translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation>Pa&amp;gina herstellen</translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation>A&amp;lles herstellen</translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation>één waarde</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 waarden</translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation>%1 uit %2 toegepast; er is niets verzonden.</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>Back-up &amp;terugzetten…</translation>
    </message>
    <message>
        <source>&amp;Compare With File…</source>
        <translation>&amp;Vergelijken met bestand…</translation>
    </message>
    <message>
        <source>Recent F&amp;iles</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Geen recente bestanden</translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation>%1 opgeslagen: %2 waarden</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Vergelijken met bestand</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Back-up teruggezet: %1</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Back-up niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>FindFieldBar</name>
    <message>
        <source>Find Field</source>
        <translation>Veld zoeken</translation>
    </message>
    <message>
        <source>Find field:</source>
        <translation>Veld zoeken:</translation>
    </message>
    <message>
        <source>Find field</source>
        <translation>Veld zoeken</translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation>Label, kop, sleutel of beschrijving</translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation>Passende velden</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Geen veld komt overeen</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no visits of bike %1 in the history %2</source>
        <translation>geen bezoeken van fiets %1 in de geschiedenis %2</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>%1.%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Zoeken: %1 bit/s proberen</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation>Zoeken: %1 bit/s proberen - nog geen antwoord: controleer of de controller stroom heeft, of zenden en ontvangen in de bedrading gekruist zijn, of dit de poort van de controller is en of geen ander programma de poort vasthoudt</translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation>Het apparaat van de poort is weg (losgekoppeld of uitgeschakeld): druk op Sluiten en daarna op Verbinden zodra het terug is</translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation>Koppelsensor wordt elke %1 ms gelezen</translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation>Geen antwoord op %1 sinds %2 s: druk op een opdracht om het opnieuw te proberen, of op Sluiten</translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation>Wachten op de controller: %1 (%2)</translation>
    </message>
    <message>
        <source>Connected at %1 bit/s</source>
        <translation>Verbonden op %1 bit/s</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 bit/s</source>
        <translation>Verbonden met %1 op %2 bit/s</translation>
    </message>
    <message>
        <source>%1 replaced %2, which had no answer</source>
        <translation>%1 heeft %2 vervangen, dat geen antwoord had</translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation>Pagina %1, %2: %3</translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation>kies een van de items</translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation>accepteert hoogstens %1</translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation>accepteert minstens %1</translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation>accepteert gehele getallen</translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation>accepteert %1 tot %2</translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation>heeft geen sectie [%1]: de pagina %1 bevat de standaardwaarden</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation>mist %1 uit [%2]: die velden bevatten de standaardwaarden</translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation>%1 geladen: %2 waarden</translation>
    </message>
    <message>
        <source>; it </source>
        <translation>; het </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>prompt message</source>
        <translation>melding</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 %2 is out of range; accepted 0 to %3.</source>
        <translation>%1 %2 valt buiten het bereik; toegestaan 0 tot %3.</translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation>%1 niets geselecteerd; kies een van de items.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Read Flash successfully.</source>
        <translation>Flash met succes gelezen.</translation>
    </message>
    <message>
        <source>Write Flash successfully.</source>
        <translation>Flash met succes geschreven.</translation>
    </message>
    <message>
        <source>Error sending!</source>
        <translation>Fout bij verzenden!</translation>
    </message>
    <message>
        <source>Basic Set successfully.</source>
        <translation>Basis met succes ingesteld.</translation>
    </message>
    <message>
        <source>Pedal Assist Set successfully.</source>
        <translation>Trapondersteuning met succes ingesteld.</translation>
    </message>
    <message>
        <source>Read The Basic Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Basis</translation>
    </message>
    <message>
        <source>Read The Controller Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Controller</translation>
    </message>
    <message>
        <source>Read The Pedal Assist Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Trapondersteuning</translation>
    </message>
    <message>
        <source>Read The Throttle Handle Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Gashendel</translation>
    </message>
    <message>
        <source>Read The Torque Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Koppel</translation>
    </message>
    <message>
        <source>Read The Tq Info CheckSum Error</source>
        <translation>Checksumfout bij lezen: Koppel</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Instelfout: 0BootTime, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Instelfout: BaseVH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Instelfout: BaseVL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>Basisspanning: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Instelfout: CurDecayS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Stroomafname: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Instelfout: Stroomafname, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV10KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV10KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV15KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV15KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV20KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV20KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV30KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV30KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV40KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV40KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV50KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV50KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV5KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV5KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV60KgH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Instelfout: DeltaV60KgL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Instelfout: Ingestelde stand, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Instelfout: Ingestelde stand, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>Eindspanning: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Instelfout: Eindspanning, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Instelfout: ErrorVhighH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Instelfout: ErrorVhighL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Instelfout: ErrorVlowH Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Instelfout: ErrorVlowL Voltage, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>Foutspanning Min: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Instelfout: FullKgS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Houdstroom: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Instelfout: Houdstroom, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Instelfout: KeepCurS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current1, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Instelfout: Limit Current2, stel opnieuw in</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current3, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current4, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current6, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current7, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current8, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Instelfout: Limit Current9, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD1, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD3, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD4, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD6, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD7, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD8, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPD9, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Instelfout: Limit SPDt2, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Instelfout: Onderspanningsbeveiliging, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Stroombegrenzing: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Instelfout: Stroombegrenzing, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Instelfout: Modus, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Instelfout: Trapsensor, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Instelfout: ReturnKgS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Instelfout: Zachte start, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Instelfout: SpdMT, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>Snelheidssignalen: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Instelfout: Snelheidssignalen, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Instelfout: Maximumsnelheid, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Aanloopstroom: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Instelfout: Aanloopstroom, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Beginspanning: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Instelfout: Beginspanning, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Instelfout: StartDegreeS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Instelfout: StartKgS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Instelfout: StartKgS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Instelfout: StartKgS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Instelfout: StartKgS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Instelfout: StartKgS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Instelfout: StartKgS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Aanloopsignalen: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Instelfout: Aanloopsignalen, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Uitlooptijd: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Instelfout: Uitlooptijd, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Uitschakeltijd: buiten het bereik, voer opnieuw in.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Instelfout: Uitschakeltijd, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Instelfout: Werkmodus, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Instelfout: maxCurS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Instelfout: maxCurS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Instelfout: maxCurS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Instelfout: maxCurS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Instelfout: maxCurS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Instelfout: maxCurS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Instelfout: minCurS0, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Instelfout: minCurS10, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Instelfout: minCurS15, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Instelfout: minCurS20, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Instelfout: minCurS25, stel opnieuw in.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Instelfout: minCurS5, stel opnieuw in.</translation>
    </message>
    <message>
        <source>Throttle Handle Set successfully.</source>
        <translation>Gashendel met succes ingesteld.</translation>
    </message>
    <message>
        <source>Torque Set successfully.</source>
        <translation>Koppel met succes ingesteld.</translation>
    </message>
    <message>
        <source>Write The Basic Info CheckSum Error</source>
        <translation>Checksumfout bij schrijven: Basis</translation>
    </message>
    <message>
        <source>Write The Pedal Assist Info CheckSum Error</source>
        <translation>Checksumfout bij schrijven: Trapondersteuning</translation>
    </message>
    <message>
        <source>Write The Throttle Handle Info CheckSum Error</source>
        <translation>Checksumfout bij schrijven: Gashendel</translation>
    </message>
    <message>
        <source>Write The Torque Info CheckSum Error</source>
        <translation>Checksumfout bij schrijven: Koppel</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>About Tq</source>
        <translation>Koppelinfo</translation>
    </message>
</context>
<context>
    <name>PermissionHint</name>
    <message>
        <source>You have no permission to open %1</source>
        <translation>U hebt geen toestemming om %1 te openen</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Service Report</source>
        <translation>Servicerapport</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicerapport</translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation>&amp;Werkplaats:</translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation>De naam van de werkplaats, bewaard voor het volgende rapport</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation>Het adres van de werkplaats, bewaard voor het volgende rapport</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Monteur:</translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation>Wie de service heeft uitgevoerd</translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation>&amp;Opdracht of fiets:</translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation>Het opdrachtnummer of de fiets</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notities:</translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation>Vrije notities voor de klant en het archief van de werkplaats</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Voorbeeld van het rapport</translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation>Het rapport zoals het wordt opgeslagen of afgedrukt</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>Als &amp;PDF opslaan…</translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation>Als &amp;HTML opslaan…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation>Servicerapport als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation>Servicerapport als HTML opslaan</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-bestanden (*.html)</translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation>Servicerapport afdrukken</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>Het rapport kon niet worden afgedrukt</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>De taal van het programma</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Taal van het rapport:</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Taal van het rapport</translation>
    </message>
</context>
<context>
    <name>ReportTools</name>
    <message>
        <source>Service Re&amp;port…</source>
        <translation>Servicera&amp;pport…</translation>
    </message>
    <message>
        <source>The values the controller reported; a field changed in the window but not written is listed apart.</source>
        <translation>De waarden die de controller meldde; een veld dat in het venster is gewijzigd maar niet geschreven, staat apart vermeld.</translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation>De waarden die de pagina&apos;s van het venster tonen; er is geen controller verbonden.</translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation>Vooraf: de waarden van de controller bij de eerste ‘Flash lezen’ van deze verbinding, %1.</translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation>nog geen ‘Flash lezen’ in deze verbinding.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation>Verschillen met de pagina&apos;s</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation>Spatie vinkt een veld aan of uit; ‘Selectie toepassen’ zet de aangevinkte waarden uit de back-up in de pagina&apos;s zonder ze te verzenden.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Selectie &amp;toepassen</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation>&amp;Verschillen met de pagina&apos;s:</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation>&amp;Verschillen met de pagina&apos;s: geen, de back-up bevat hun waarden.</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation>&amp;Verschillen met de pagina&apos;s, %1 (de aangevinkte past ‘Selectie toepassen’ toe):</translation>
    </message>
    <message>
        <source>one field</source>
        <translation>één veld</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 velden</translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation>Er is nog geen back-up gemaakt. Elke voltooide ‘Flash lezen’ laat er een achter.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Back-ups, nieuwste eerst:</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation>Selectie &amp;schrijven</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Wijzigingen nalopen</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation>Velden waarvan de waarde afwijkt van wat de controller het laatst meldde. De aangevinkte wijzigingen worden geschreven; de andere blijven gemarkeerd in de pagina&apos;s.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation>Per pagina elk gewijzigd veld met de waarde van de controller en de nieuwe; spatie vinkt een regel of een hele pagina aan of uit.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nieuwe waarde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation>Voortgang van ‘Selectie schrijven’</translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation>Schrijft de aangevinkte wijzigingen pagina voor pagina en leest ze terug</translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation>Geen wijzigingen: de pagina&apos;s tonen wat de controller meldde.</translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>wordt geschreven</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschreven</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>niet geschreven</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>wordt teruggelezen</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschreven en gecontroleerd</translation>
    </message>
    <message>
        <source>did not take</source>
        <translation>niet overgenomen</translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>Wijzigingen &amp;nalopen…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation>Het nalopen is gesloten.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>De poort is gesloten.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation>De poort is weg: het apparaat is losgekoppeld of gesloten.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation>Stop eerst ‘Doorlopend ophalen’: de verzoeken ervan zouden de schrijfopdrachten kruisen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Er is niets verzonden.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Bandrate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Controller Info</source>
        <translation>Controllerinfo</translation>
    </message>
    <message>
        <source>Bike:</source>
        <translation>Fiets:</translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation>&amp;Fiets:</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n meetwaarde buiten de foutspanningsband %1 tot %2 mV, de eerste %3 mV</numerusform>
            <numerusform>%n meetwaarden buiten de foutspanningsband %1 tot %2 mV, de eerste %3 mV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n meetwaarde buiten de foutspanningsband %1 tot %2 mV, de eerste %3 mV</numerusform>
            <numerusform>%n meetwaarden buiten de foutspanningsband %1 tot %2 mV, de eerste %3 mV</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>piek %1 mV ligt %2 mV boven het rustgemiddelde %3 mV; minimale stijging %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>piek %1 mV ligt %2 mV onder het rustgemiddelde %3 mV; minimale stijging %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>piek %1 mV ligt %2 mV boven de basisspanning %3 mV (rust niet gemeten); minimale stijging %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>piek %1 mV ligt %2 mV onder de basisspanning %3 mV (rust niet gemeten); minimale stijging %4 mV</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation>
            <numerusform>%n puls geteld in %1 s</numerusform>
            <numerusform>%n pulsen geteld in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation>
            <numerusform>%n puls geteld in %1 s</numerusform>
            <numerusform>%n pulsen geteld in %1 s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SensorCheckTools</name>
    <message>
        <source>Torque &amp;Sensor Check…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Servicerapport: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>de PDF kon niet worden getekend</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicerapport</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation>Monteur:</translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation>Opdracht of fiets:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Lijnsnelheid</translation>
    </message>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation>Gewijzigd bij deze servicebeurt</translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation>Niets om mee te vergelijken: %1</translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation>Geen veld gewijzigd.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vooraf</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Achteraf</translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation>Gewijzigd, niet naar de controller geschreven</translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation>Deze waarden zijn in het venster gewijzigd maar niet geschreven: de controller bevat nog de eerste.</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Niet geschreven</translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation>1 meetwaarde van %1 tot %2 (%3 s)</translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation>%1 meetwaarden van %2 tot %3 (%4 s)</translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation>Koppelsensor</translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation>Metingen van de koppelsensor in de tijd</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>%1 %2, hardware V%3, firmware V%4</source>
        <translation>%1 %2, hardware V%3, firmware V%4</translation>
    </message>
</context>
<context>
    <name>SpeedLimitQuestion</name>
    <message>
        <source>%1, &quot;%2&quot;: %3 km/h is above the %4 km/h that the bike class %5 allows.</source>
        <translation>%1, ‘%2’: %3 km/h ligt boven de %4 km/h die de fietsklasse %5 toestaat.</translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation>Toch schrijven?</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
</context>
<context>
    <name>TorqueChart</name>
    <message>
        <source>Torque voltage (mV)</source>
        <translation>Koppelspanning (mV)</translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation>Snelheidssignalen (aantal)</translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation>Niveau, hoog- en laagtijd (ms)</translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation>Koppelgrafiek</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Tijd (uu:mm:ss)</translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation>Geen meetwaarden in de laatste %1 s.</translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation>1 meetwaarde in de laatste %1 s, om %2</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation>%1 meetwaarden in de laatste %2 s, van %3 tot %4</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 tot %3</translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation>1 onderbreking</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 onderbrekingen</translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation>1 meetwaarde</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 meetwaarden</translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Koppelgrafiek</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Weergegeven</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Opnemen…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation>Geen opname.</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation>Kon %1 niet schrijven: %2. Opname gestopt; het bestand bevat %3.</translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation>Opname naar %1: %2.</translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation>%1 opgenomen naar %2.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Kon %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation>Koppelmeetwaarden opnemen</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Grafiekafbeelding opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>now</source>
        <translation>actueel</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>gemiddelde</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actueel</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation>%1 meetwaarde in de laatste %2 s</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation>%1 meetwaarden in de laatste %2 s</translation>
    </message>
</context>
<context>
    <name>TorqueTools</name>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Torque &amp;Chart…</source>
        <translation>Koppel&amp;grafiek…</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Er kon geen webbrowser worden gestart om %1 te openen</translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation>geen seriële poort gevonden; geef er een op met --port</translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation>meer dan één seriële poort; kies er een met --port: %1</translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation>%1; de poort wordt vastgehouden door %2</translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation>%1niet gecontroleerd tegen de maximale stroom van de controller: %2</translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation>de controller heeft geweigerd: %1%2</translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation>meetwaarde overgeslagen: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>gestopt door een signaal</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>%1 openen</translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation>verzoek om snelheidswissel op %1 bit/s</translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation>beschadigd identiteitsantwoord: %1</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation>geen controller heeft geantwoord (verzoek om snelheidswissel op %1 bit/s)</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation>geen controller heeft geantwoord (verzoek om snelheidswissel op %1 bit/s, twee rondes)</translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation>het lezen van %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 lezen</translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation>het lezen van het koppel</translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation>het schrijven van %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>%1 schrijven</translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation>beschadigd antwoord op %1 (%2); opnieuw vragen</translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation>geen antwoord op %1 binnen %2 ms</translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation>beschadigd antwoord op %1, twee keer: %2</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>de poort is verdwenen</translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation>toegestaan tot %1</translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation>toegestaan %1 tot %2</translation>
    </message>
    <message>
        <source>%1, %2 </source>
        <translation>%1, %2 </translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation>%1, %2: </translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation>het bestand geeft %1</translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation>de controller bevat %1</translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation>Het bestand geeft %1.</translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation>De controller bevat %1.</translation>
    </message>
</context>
<context>
    <name>ambrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation>referentie, model of datum (2026-12)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation>&amp;Fietsen:</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Laatste bezoek</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Bezoeken</translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation>&amp;Bezoeken:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Leesacties</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>Schrijfacties</translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation>Selecteer twee bezoeken (Ctrl+klik of Shift+pijltjes) om ze te vergelijken</translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation>Wat er is ge&amp;daan:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation>Verge&amp;lijking:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Ouder</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Nieuwer</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergelijken</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Selectie &amp;toepassen</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De geschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation>(geen referentie)</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (geïmporteerd)</translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation>%1 %2 (hardware %3, firmware %4) op %5 met %6 bit/s, %7</translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation>Selecteer één bezoek om met de pagina&apos;s te vergelijken, of twee bezoeken om te vergelijken.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation>De twee bevatten dezelfde waarden.</translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation>%1 velden wijken af; ‘Selectie toepassen’ zet de aangevinkte waarden van %2 in de pagina&apos;s.</translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation>%1 waarden in de pagina&apos;s gezet; er is niets verzonden. ‘Wijzigingen nalopen’ of ‘Schrijven’ van een pagina verzendt ze.</translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation>%1: %2 waarden gelezen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>geaccepteerd</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation>geweigerd bij %1</translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation>Schrijven %1: %2</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation>Koppelopname %1: %2 s, min %3, max %4, gemiddeld %5</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notitie: %1</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschreven</translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation>geschreven, teruggelezen %1</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschreven en gecontroleerd</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(niet gelezen)</translation>
    </message>
    <message>
        <source>%1 %2 → %3, %4</source>
        <translation>%1 %2 → %3, %4</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryPreferencesPage</name>
    <message>
        <source>This &amp;computer</source>
        <translation>Deze &amp;computer</translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation>&amp;Werkplaatsserver</translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation>Werkplaatsserver</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Verbinding &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Monteur:</translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation>De servicegeschiedenis bijhouden op:</translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation>Een SQLite-bestand in uw gegevensmap: %1</translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation>Een PostgreSQL-database die alle werkplekken van de werkplaats delen</translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation>de lokale socket</translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation>standaard (5432)</translation>
    </message>
    <message>
        <source>your login name</source>
        <translation>uw inlognaam</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>Het wachtwoord wordt hier niet bewaard: het wachtwoordbestand van PostgreSQL (~/.pgpass) of zijn servicebestand levert het.</translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation>Service&amp;geschiedenis</translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation>AMBREL_HISTORY is ingesteld (%1): dat wordt gebruikt in plaats van deze instelling.</translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation>De werkplaatsserver heeft de naam van zijn database nodig.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation>Verbonden: %1 is klaar (schemaversie %2).</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation>Gesc&amp;hiedenis…</translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation>framenummer of opdracht</translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation>De referentie van de fiets (framenummer, opdracht of klantreferentie) waaronder dit bezoek in de servicegeschiedenis wordt bewaard</translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation>Geschiedenis niet vastgelegd: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation>Geschiedenis: de back-ups zijn niet allemaal geïmporteerd: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::LanguagePreferencesPage</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>De taal van het systeem</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The programs speak the chosen language from their next start.</source>
        <translation>De programma&apos;s spreken de gekozen taal vanaf hun volgende start.</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Taal</translation>
    </message>
</context>
<context>
    <name>ambrel::LinkStatusBar</name>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Check Connection…</source>
        <translation>Verbinding controleren…</translation>
    </message>
    <message>
        <source>Checks the port, its driver and permissions, and the controller&apos;s answer</source>
        <translation>Controleert de poort, het stuurprogramma en de rechten, en het antwoord van de controller</translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation>Koppel wordt opgenomen naar %1</translation>
    </message>
    <message>
        <source>Link status: %1</source>
        <translation>Verbindingsstatus: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::MainWindow</name>
    <message>
        <source>Controller System</source>
        <translation>Controllersysteem</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesTools</name>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Voo&amp;rkeuren…</translation>
    </message>
</context>
<context>
    <name>ambrel::ReviewDialog</name>
    <message>
        <source>read this page first</source>
        <translation>lees eerst deze pagina</translation>
    </message>
</context>
<context>
    <name>ambrel::SensorCheckDialog</name>
    <message>
        <source>Torque page settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Torque Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict and reasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to look at next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque Sensor Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;1: At rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;2: Under load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;3: Speed signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a step when the bike is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque page, as the controller last reported it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Torque page&apos;s Base Voltage and Error Voltage are not known: read the page first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: the check polls the monitor itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check needs the Torque page&apos;s settings: press &quot;Read Torque Page&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2. Measuring for %n s.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ShopChecksPreferencesPage</name>
    <message>
        <source>&amp;Bike class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A write that sets Speed Limited above this class&apos;s limit asks first; &quot;not set&quot; asks nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bike class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque sensor check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cranks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal &amp;driven by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal driven by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop &amp;Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rest tolerance around Base Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest s&amp;pread at rest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum r&amp;ise under load:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal duty cycle &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal duty cycle &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At rest &amp;measures for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &amp;load measures for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed si&amp;gnal measures for:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryRecorder</name>
    <message>
        <source>History not recorded: %1</source>
        <translation>Geschiedenis niet vastgelegd: %1</translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation>Een vastgehouden record van onbekende soort (%1) wordt overgeslagen.</translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation>Geschiedenis: %n record op deze computer vastgehouden tot de werkplaatsserver antwoordt.</translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation>Geschiedenis: %n records op deze computer vastgehouden tot de werkplaatsserver antwoordt.</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation>Er is geen geschiedenisbestand ingesteld.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation>De geschiedenis %1 is onbruikbaar: de map ervan kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation>De geschiedenis %1 is onbruikbaar: %2</translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation>De geschiedenisserver %1 is onbereikbaar: %2</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation>De geschiedenis %1 is geschreven door een nieuwere Ambrel (schemaversie %2; deze kent %3): ze wordt alleen-lezen geopend.</translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation>er is geen bezoek %1</translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation>De referentie van een fiets mag niet leeg zijn.</translation>
    </message>
</context>
</TS>
