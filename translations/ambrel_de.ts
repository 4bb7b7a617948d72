<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>Get</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Continuous Get</source>
        <translation>Dauerabruf</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Flash lesen</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Flash schreiben</translation>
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
        <translation>Anfahrzeit ab 0</translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation>Anfahrzeit ab 0:</translation>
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
        <translation>Stufe0 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation>Stufe0 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation>Stufe0:</translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation>Stufe0: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation>Stufe0: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation>Stufe1 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation>Stufe1 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation>Stufe1:</translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation>Stufe1: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation>Stufe1: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation>Stufe2 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation>Stufe2 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation>Stufe2:</translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation>Stufe2: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation>Stufe2: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation>Stufe3 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation>Stufe3 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation>Stufe3:</translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation>Stufe3: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation>Stufe3: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation>Stufe4 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation>Stufe4 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation>Stufe4:</translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation>Stufe4: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation>Stufe4: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation>Stufe5 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation>Stufe5 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation>Stufe5:</translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation>Stufe5: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation>Stufe5: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation>Stufe6 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation>Stufe6 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation>Stufe6:</translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation>Stufe6: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation>Stufe6: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation>Stufe7 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation>Stufe7 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation>Stufe7:</translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation>Stufe7: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation>Stufe7: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation>Stufe8 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation>Stufe8 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation>Stufe8:</translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation>Stufe8: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation>Stufe8: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation>Stufe9 Stromgrenze</translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation>Stufe9 Tempogrenze</translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation>Stufe9:</translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation>Stufe9: Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation>Stufe9: Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Grundspannung</translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation>Grundspannung:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation>Stromabfall Spd0</translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation>Stromabfall Spd100</translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation>Stromabfall Spd20</translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation>Stromabfall Spd40</translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation>Stromabfall Spd60</translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation>Stromabfall Spd80</translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation>Stromabfall:</translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation>Stromabfall: Spd0</translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation>Stromabfall: Spd100</translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation>Stromabfall: Spd20</translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation>Stromabfall: Spd40</translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation>Stromabfall: Spd60</translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation>Stromabfall: Spd80</translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation>Stromabfall</translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation>Stromabfall(1-8):</translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation>Stromabfall(1-8): </translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation>Spannungsanstieg 0 - 5 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation>Spannungsanstieg 10 - 15 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation>Spannungsanstieg 15 - 20 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation>Spannungsanstieg 20 - 30 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation>Spannungsanstieg 30 - 40 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation>Spannungsanstieg 40 - 50 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation>Spannungsanstieg 5 - 10 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation>Spannungsanstieg 50 - 60 kg</translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation>Vorgabestufe</translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation>Vorgabestufe:</translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation>Vorgabestufe: </translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation>Vorgabestufe</translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation>Vorgabestufe:</translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation>Vorgabestufe: </translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation>Endspannung</translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation>Endspannung(x100mV):</translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation>Endspannung(x100mV): </translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation>Fehlerspannung Max</translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation>Fehlerspannung Min</translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation>Fehlerspannung:</translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation>Fehlerspannung: Max</translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation>Fehlerspannung: Min</translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation>Voll Spd0</translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation>Voll Spd100</translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation>Voll Spd20</translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation>Voll Spd40</translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation>Voll Spd60</translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation>Voll Spd80</translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation>Voll(kg):</translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation>Voll(kg): Spd0</translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation>Voll(kg): Spd100</translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation>Voll(kg): Spd20</translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation>Voll(kg): Spd40</translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation>Voll(kg): Spd60</translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation>Voll(kg): Spd80</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie weit sich die Pedale drehen, bevor die Drehmomentunterstützung einsetzt, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation>Wie sanft der Motor bei Tretunterstützung anläuft, als Modus 1 bis 8. Was jeder Modus bewirkt und welches Ende das sanfteste ist, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Wie lange nach dem Ende der Pedalsignale der Controller die Tretunterstützung beendet, in Einheiten von 10 ms (255 sind 2,55 s).</translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Wie lange der Unterstützungsstrom zum Abklingen braucht, wenn die Tretunterstützung endet, in Einheiten von 10 ms (255 sind 2,55 s).</translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Wie lange der Controller den Motor beim Anfahren aus dem Stand verstärkt, in Einheiten von 10 ms (255 sind 2,55 s).</translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation>Wie viele Pedalsensorsignale der Controller zählt, bevor die Tretunterstützung einsetzt, also wie weit sich die Pedale zuerst drehen.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 0 bis 5 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 10 bis 15 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 15 bis 20 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 20 bis 30 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 30 bis 40 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 40 bis 50 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 5 bis 10 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Wie stark die Spannung des Drehmomentsensors bei einer Pedallast von 50 bis 60 kg steigt, in Millivolt. Mit den anderen sieben beschreibt sie die Kennlinie des Sensors von 0 bis 60 kg.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation>Wie der Unterstützungsstrom abfällt, als Stufe von 1 bis 8. Was jede Stufe bedeutet, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation>Haltestrom</translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation>Haltestrom(%)</translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation>Haltestrom Spd0</translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation>Haltestrom Spd100</translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation>Haltestrom Spd20</translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation>Haltestrom Spd40</translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation>Haltestrom Spd60</translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation>Haltestrom Spd80</translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation>Haltestrom(%):</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation>Haltestrom(%): Spd0</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation>Haltestrom(%): Spd100</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation>Haltestrom(%): Spd20</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation>Haltestrom(%): Spd40</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation>Haltestrom(%): Spd60</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation>Haltestrom(%): Spd80</translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation>Stromgrenze(%)</translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation>Tempogrenze(%)</translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation>Strombegrenzung</translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation>Strombegrenzung(A):</translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation>Unterspannungsschutz</translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation>Unterspannungsschutz(V):</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation>MaxStrom Spd0</translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation>MaxStrom Spd100</translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation>MaxStrom Spd20</translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation>MaxStrom Spd40</translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation>MaxStrom Spd60</translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation>MaxStrom Spd80</translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation>MaxStrom(%):</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation>MaxStrom(%): Spd0</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation>MaxStrom(%): Spd100</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation>MaxStrom(%): Spd20</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation>MaxStrom(%): Spd40</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation>MaxStrom(%): Spd60</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation>MaxStrom(%): Spd80</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation>MinStrom Spd0</translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation>MinStrom Spd100</translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation>MinStrom Spd20</translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation>MinStrom Spd40</translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation>MinStrom Spd60</translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation>MinStrom Spd80</translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation>MinStrom(%):</translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation>MinStrom(%): Spd0</translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation>MinStrom(%): Spd100</translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation>MinStrom(%): Spd20</translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation>MinStrom(%): Spd40</translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation>MinStrom(%): Spd60</translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation>MinStrom(%): Spd80</translation>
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
        <translation>Tretunterstützung</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation>Pedalsensor</translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation>Pedalsensor:</translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation>Pedalsensor: </translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation>Basis lesen</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Flash lesen</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation>Tretunterstützung lesen</translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation>Gasgriff lesen</translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation>Drehmoment lesen</translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation>Drehmomentsensor lesen</translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation>Rückkehr Spd0</translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation>Rückkehr Spd100</translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation>Rückkehr Spd20</translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation>Rückkehr Spd40</translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation>Rückkehr Spd60</translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation>Rückkehr Spd80</translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation>Rückkehr(kg):</translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation>Rückkehr(kg): Spd0</translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation>Rückkehr(kg): Spd100</translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation>Rückkehr(kg): Spd20</translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation>Rückkehr(kg): Spd40</translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation>Rückkehr(kg): Spd60</translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation>Rückkehr(kg): Spd80</translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation>Sanftanlauf</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation>Sanftanlauf(1-8):</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation>Sanftanlauf(1-8): </translation>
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
        <translation>Tachosignale</translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation>Tachosignale:</translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation>Tachosignale: </translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation>Geschwindigkeitsgrenze</translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation>Geschwindigkeitsgrenze:</translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation>Geschwindigkeitsgrenze: </translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation>Tachomodell</translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation>Tachomodell:</translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation>Tachomodell: </translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation>Anlaufwinkel Spd0</translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation>Anlaufwinkel Spd100</translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation>Anlaufwinkel Spd20</translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation>Anlaufwinkel Spd40</translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation>Anlaufwinkel Spd60</translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation>Anlaufwinkel Spd80</translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation>Anlaufwinkel:</translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation>Anlaufwinkel: Spd0</translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation>Anlaufwinkel: Spd100</translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation>Anlaufwinkel: Spd20</translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation>Anlaufwinkel: Spd40</translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation>Anlaufwinkel: Spd60</translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation>Anlaufwinkel: Spd80</translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation>Anlaufstrom</translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation>Anlaufstrom(%):</translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation>Anlaufstrom(%): </translation>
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
        <translation>Anfangsspannung</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation>Anfangsspannung(x100mv):</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation>Anfangsspannung(x100mv): </translation>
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
        <translation>Anlaufsignale</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation>Anlaufsignale(Signal-Nr.):</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation>Anlaufsignale(Signal-Nr.): </translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation>Auslaufzeit</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation>Auslaufzeit(x10ms):</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation>Auslaufzeit(x10ms): </translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Die Unterstützungsstufe bei Tretunterstützung: eine feste Stufe 0 bis 9 oder By Display&apos;s Command, um der am Display gewählten Stufe zu folgen.</translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Die Unterstützungsstufe beim Gasgriff: eine feste Stufe 0 bis 9 oder By Display&apos;s Command, um der am Display gewählten Stufe zu folgen.</translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation>Die Akkuspannung, bei der der Unterspannungsschutz des Controllers greift; was er dann mit dem Motor tut, hängt von der Firmware des Controllers ab. Die Liste bietet die Spannungen an, die zur Nennspannung passen, die der Controller beim Verbinden meldet; eine eingetippte Zahl wird unverändert gesendet.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der bei Drehmomentunterstützung gehaltene Strom, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 0, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 1, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 2, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 3, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 4, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 5, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 6, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 7, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 8, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation>Die Stromgrenze in Unterstützungsstufe 9, in Prozent der Strombegrenzung.</translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation>Die Stromgrenze, mit der der Controller arbeitet, in Ampere; die Prozentwerte der Stromgrenze der Unterstützungsstufen beziehen sich darauf. Ob sie den Akku- oder den Motorstrom begrenzt, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation>Der Strom, den der Controller bei Tretunterstützung hält, in Prozent; von welchem Strom und wann er gilt, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>Der Strom, mit dem der Motor anläuft, wenn die Tretunterstützung beginnt, in Prozent; von welchem Strom, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>Der Strom, mit dem der Motor anläuft, wenn der Gasgriff geöffnet wird, in Prozent; von welchem Strom, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der höchste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>Die höchste Spannung des Drehmomentsensors, die der Controller als einwandfrei ansieht; darüber gilt der Sensor als fehlerhaft. Was der Controller dann tut, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation>Die Art des am Rad verbauten Pedalsensors oder None. Der Controller liest die Pedalsignale danach.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Der niedrigste Unterstützungsstrom bei Drehmomentunterstützung, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>Die niedrigste Spannung des Drehmomentsensors, die der Controller als einwandfrei ansieht; darunter gilt der Sensor als fehlerhaft. Was der Controller dann tut, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation>Die Zahl der Tachosignale, die der Tacho liefert, zusammen mit dem Tachomodell in einem Byte gesendet. Wie der Controller sie zählt (je Rad- oder Motorumdrehung), hängt vom Sensor und der Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung ihre volle Stufe erreicht, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung zurückgeht, wenn die Last nachlässt, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd0. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd100. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd20. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd40. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd60. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Die Pedallast, bei der die Drehmomentunterstützung einsetzt, in der Spalte Spd80. Die Spalten Spd0 bis Spd100 stellen sie für sechs Geschwindigkeiten ein; wie der Controller sie nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation>Das Verhältnis der Winkelgeschwindigkeit der Pedale zu der des Rads, mal 10 (10 bis 80 stehen für 1,0 bis 8,0), oder Undeterminated. Wie der Controller es nutzt, hängt von seiner Firmware ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 0, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 1, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 2, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 3, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 4, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 5, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 6, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 7, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 8, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Die Tempogrenze in Unterstützungsstufe 9, in Prozent; von welcher Geschwindigkeit, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>Die Geschwindigkeit, bis zu der die Tretunterstützung hilft: eine feste Grenze von 15 bis 40 km/h oder By Display&apos;s Command, um die Grenze vom Display zu übernehmen.</translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>Die Geschwindigkeit, bis zu der der Gasgriff das Rad antreibt: eine feste Grenze von 15 bis 40 km/h oder By Display&apos;s Command, um die Grenze vom Display zu übernehmen.</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation>Die Signalspannung des Gasgriffs, bei der der Controller zu reagieren beginnt, in Einheiten von 100 mV (50 sind 5,0 V).</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation>Die Signalspannung des Gasgriffs, bei der der Controller volle Leistung gibt, in Einheiten von 100 mV (50 sind 5,0 V).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation>Die Ausgangsspannung des Drehmomentsensors ohne Last auf den Pedalen, in Millivolt: der Nullpunkt, von dem aus der Controller die Pedalkraft misst.</translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation>Der Raddurchmesser, den der Controller braucht, um Rad- oder Motorumdrehungen in Fahrgeschwindigkeit umzurechnen. Er geht in halben Zoll an den Controller; 700C hat einen eigenen Code, und eine eingetippte Zahl wird verdoppelt gesendet.</translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Gasgriff</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation>Abschaltzeit</translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation>Abschaltzeit(x10ms):</translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation>Abschaltzeit(x10ms): </translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation>Was der Gasgriff vorgibt: eine Geschwindigkeit oder einen Strom.</translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation>Raddurchmesser</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation>Raddurchmesser(Zoll):</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation>Raddurchmesser(Zoll): </translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation>Woher der Controller sein Geschwindigkeitssignal nimmt: von einem externen Radsensor, einem Sensor im Motor oder den Motorphasen. Es teilt sein Byte mit der Zahl der Tachosignale.</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation>Arbeitsmodus(Winkelgeschw. Pedal/Rad*10):</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation>Arbeitsmodus(Winkelgeschw. Pedal/Rad*10): </translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation>Basis schreiben</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Flash schreiben</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation>Tretunterstützung schreiben</translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation>Gasgriff schreiben</translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation>Drehmoment schreiben</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>assist level</source>
        <translation>Unterstützungsstufe</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>Kilometer pro Stunde</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>Millivolt</translation>
    </message>
    <message>
        <source>mode number</source>
        <translation>Modusnummer</translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation>ohne Einheit</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation>Prozent der Strombegrenzung</translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation>Verhältnis der Winkelgeschwindigkeit von Pedal zu Rad, mal 10</translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation>Sensorsignale</translation>
    </message>
    <message>
        <source>signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation>Tachosignale</translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation>Einheiten von 10 ms</translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation>Einheiten von 100 mV</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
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
        <translation>Spannungsanstieg:</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation>Hochzeit(ms):</translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation>Tiefzeit(ms):</translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation>Tachosignalpegel:</translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation>Tachosignale gesamt:</translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation>Drehmomentspannung(mV):</translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation>Ein Zähler der Tachosignale, die der Controller empfangen hat, wie er ihn meldet; wann die Zählung beginnt und ob sie überläuft, hängt von der Firmware des Controllers ab.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation>Wie lange das Tachosignal zuletzt hoch war, in Millisekunden.</translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation>Wie lange das Tachosignal zuletzt tief war, in Millisekunden.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation>Maximalstrom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation>Nennspannung</translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation>Tachosignalzähler</translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation>Hochzeit des Tachosignals</translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation>Tachosignalpegel</translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation>Tiefzeit des Tachosignals</translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation>Die Akkuspannung, für die der Controller gebaut ist, wie er sie meldet. Sie bestimmt die Spannungen, die die Liste des Unterspannungsschutzes anbietet.</translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation>Die Hardwareversion des Controllers, wie er sie meldet: Haupt- und Unterversion.</translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation>Das Modell des Controllers, wie er es meldet: vier Zeichen.</translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation>Der höchste Strom, den der Controller nach eigener Meldung verträgt. Die Eingabeprüfung lehnt eine Strombegrenzung darüber ab.</translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation>Der Herstellercode, den der Controller beim Verbinden meldet: vier Zeichen.</translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation>Der aktuelle Pegel des Tachosignaleingangs, wie der Controller ihn meldet (eine Zahl ohne angegebene Einheit).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation>Die Ausgangsspannung des Drehmomentsensors jetzt, in Millivolt; vergleichen Sie sie mit Grundspannung und Fehlerspannung der Seite Drehmoment, um den Sensor zu prüfen.</translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation>Die Version der Firmware des Controllers, wie er sie meldet, in vier Teilen. Was viele Einstellungen bewirken, hängt von dieser Firmware ab.</translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation>Spannung des Drehmomentsensors</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>signal level</source>
        <translation>Signalpegel</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation>Ordnername: </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>Dateien: </translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation>Ordner: </translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation>Laufwerke: </translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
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
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>Check Connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Connection check report</source>
        <translation>Bericht der Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation>Legt den Bericht als reinen Text in die Zwischenablage, für eine Supportanfrage</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Prüfe…</translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation>Eine Zeile je Prüfung: OK, WARNING oder PROBLEM, der Befund und die Abhilfe</translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation>Fertig: Das Hauptfenster hält den Port, und der Controller hat mit %1 bit/s geantwortet.</translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation>Fertig: Das Hauptfenster hält den Port; noch hat kein Controller geantwortet.</translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation>Fertig: Der Controller hat geantwortet.</translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation>Fertig: Der Port hat ein Problem; siehe die Zeilen mit PROBLEM.</translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation>Fertig: Der Port ist nutzbar, aber kein Controller hat geantwortet.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckTools</name>
    <message>
        <source>Check C&amp;onnection…</source>
        <translation>&amp;Verbindung prüfen…</translation>
    </message>
</context>
<context>
    <name>ControllerInfo</name>
    <message>
        <source>Nominal Voltage: 24V</source>
        <translation>Nennspannung: 24V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 36V</source>
        <translation>Nennspannung: 36V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 48V</source>
        <translation>Nennspannung: 48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 60V</source>
        <translation>Nennspannung: 60V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-48V</source>
        <translation>Nennspannung: 24-48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-60V</source>
        <translation>Nennspannung: 24-60V</translation>
    </message>
    <message>
        <source>Manufacturer:%1</source>
        <translation>Hersteller:%1</translation>
    </message>
    <message>
        <source>Model:%1</source>
        <translation>Modell:%1</translation>
    </message>
    <message>
        <source>Harware Ver: V%1</source>
        <translation>Hardware-Vers.: V%1</translation>
    </message>
    <message>
        <source>Firmware Ver: V%1</source>
        <translation>Firmware-Vers.: V%1</translation>
    </message>
    <message>
        <source>Max.Current: %1A</source>
        <translation>Max. Strom: %1A</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Harware Ver:</source>
        <translation>Hardware-Vers.:</translation>
    </message>
    <message>
        <source>Firmware Ver:</source>
        <translation>Firmware-Vers.:</translation>
    </message>
    <message>
        <source>Nominal Voltage:</source>
        <translation>Nennspannung:</translation>
    </message>
    <message>
        <source>Max.Current:</source>
        <translation>Max. Strom:</translation>
    </message>
</context>
<context>
    <name>DifferenceChoiceList</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation>%1, %2 Seiten %3, Datei %4</translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation>Die Leertaste setzt oder löscht das Häkchen eines Felds; „Auswahl übernehmen“ trägt die angehakten Werte der Datei in die Seiten ein, ohne sie zu senden.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation>Jedes Feld hat den Wert aus %1.</translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation>Ein Feld weicht von %1 ab:</translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation>%1 Felder weichen von %2 ab:</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation>%1 bis zum Maximalstrom des Controllers</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation>Zulässig: %1.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation>Zulässig: %1, der Bereich seines Worts; keine Eingabeprüfung.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation>Zulässig: %1, der Bereich seines Bytes; keine Eingabeprüfung.</translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation>Auswahl: %1, oder eine eingetippte Zahl. %2</translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation>Die Auswahl folgt der Nennspannung des Controllers: %1; oder eine eingetippte Zahl. %2</translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation>Auswahl: %1, nach der Nennspannung des verbundenen Controllers, oder eine eingetippte Zahl. %2</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation>Auswahl: %1.</translation>
    </message>
</context>
<context>
    <name>FieldHelpDock</name>
    <message>
        <source>Field Help</source>
        <translation>Feldhilfe</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation>Kein Feld gewählt</translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation>Setzen Sie den Cursor in ein Feld, um zu lesen, was es einstellt.</translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation>%1: %2 %3 Dateischlüssel %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation> Einheit: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation>„%1“ auf der Seite %2, Dateischlüssel %3.</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Einheit: %1.</translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation>Controller: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>FieldHelpTools</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Revert &amp;Field</source>
        <translation>F&amp;eld zurücksetzen</translation>
    </message>
    <message>
        <source>Revert &amp;Page</source>
        <translation>&amp;Seite zurücksetzen</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Alles zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Undo Revert</source>
        <translation>Zurücksetzen &amp;rückgängig</translation>
    </message>
    <message>
        <source>F&amp;ind Field…</source>
        <translation>Feld &amp;finden…</translation>
    </message>
    <message>
        <source>Field &amp;Help</source>
        <translation>Feld&amp;hilfe</translation>
    </message>
    <message>
        <source>Revert to Controller &amp;Value (%1)</source>
        <translation>Auf &amp;Controllerwert zurücksetzen (%1)</translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation>&amp;Seite zurücksetzen</translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation>&amp;Alles zurücksetzen</translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 Werte</translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation>%1 aus %2 übernommen; nichts wurde gesendet.</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Compare With File…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Recent F&amp;iles</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation>%1 gespeichert: %2 Werte</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Sicherung wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Sicherung nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>FindFieldBar</name>
    <message>
        <source>Find Field</source>
        <translation>Feld finden</translation>
    </message>
    <message>
        <source>Find field:</source>
        <translation>Feld finden:</translation>
    </message>
    <message>
        <source>Find field</source>
        <translation>Feld finden</translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation>Beschriftung, Überschrift, Schlüssel oder Beschreibung</translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation>Passende Felder</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Kein Feld passt</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no visits of bike %1 in the history %2</source>
        <translation>keine Besuche des Rads %1 im Verlauf %2</translation>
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
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Suche: versuche %1 bit/s</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation>Suche: versuche %1 bit/s - noch keine Antwort: Prüfen Sie, ob der Controller Strom hat, ob Senden und Empfangen in der Verkabelung gekreuzt sind, ob dies der Port des Controllers ist und ob kein anderes Programm den Port hält</translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation>Das Gerät des Ports ist weg (abgezogen oder ausgeschaltet): Drücken Sie Trennen und dann Verbinden, sobald es zurück ist</translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation>Drehmomentsensor wird alle %1 ms gelesen</translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation>Keine Antwort auf %1 seit %2 s: Drücken Sie einen Befehl, um es erneut zu versuchen, oder Trennen</translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation>Warte auf den Controller: %1 (%2)</translation>
    </message>
    <message>
        <source>Connected at %1 bit/s</source>
        <translation>Verbunden mit %1 bit/s</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 bit/s</source>
        <translation>Verbunden mit %1 bei %2 bit/s</translation>
    </message>
    <message>
        <source>%1 replaced %2, which had no answer</source>
        <translation>%1 hat %2 ersetzt, das keine Antwort hatte</translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation>Seite %1, %2: %3</translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation>wählen Sie einen der Einträge</translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation>zulässig höchstens %1</translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation>zulässig mindestens %1</translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation>zulässig sind ganze Zahlen</translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation>zulässig %1 bis %2</translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation>hat keinen Abschnitt [%1]: Die Seite %1 enthält die Vorgabewerte</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation>ihm fehlen %1 aus [%2]: Diese Felder enthalten die Vorgabewerte</translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation>%1 geladen: %2 Werte</translation>
    </message>
    <message>
        <source>; it </source>
        <translation>; es </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>prompt message</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 %2 is out of range; accepted 0 to %3.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs; zulässig 0 bis %3.</translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation>%1 nichts ausgewählt; wählen Sie einen der Einträge.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Read Flash successfully.</source>
        <translation>Flash erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Write Flash successfully.</source>
        <translation>Flash erfolgreich geschrieben.</translation>
    </message>
    <message>
        <source>Error sending!</source>
        <translation>Fehler beim Senden!</translation>
    </message>
    <message>
        <source>Basic Set successfully.</source>
        <translation>Basis erfolgreich eingestellt.</translation>
    </message>
    <message>
        <source>Pedal Assist Set successfully.</source>
        <translation>Tretunterstützung erfolgreich eingestellt.</translation>
    </message>
    <message>
        <source>Read The Basic Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Basis-Info</translation>
    </message>
    <message>
        <source>Read The Controller Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Controller-Info</translation>
    </message>
    <message>
        <source>Read The Pedal Assist Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Tretunterstützung-Info</translation>
    </message>
    <message>
        <source>Read The Throttle Handle Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Gasgriff-Info</translation>
    </message>
    <message>
        <source>Read The Torque Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Drehmoment-Info</translation>
    </message>
    <message>
        <source>Read The Tq Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Lesen: Drehmoment-Info</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Einstellungsfehler bei 0BootTime, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei BaseVH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei BaseVL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>Grundspannung liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei CurDecayS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Stromabfall liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Stromabfall, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV10KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV10KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV15KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV15KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV20KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV20KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV30KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV30KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV40KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV40KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV50KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV50KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV5KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV5KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV60KgH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei DeltaV60KgL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Vorgabestufe, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Vorgabestufe, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>Endspannung liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Endspannung, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ErrorVhighH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ErrorVhighL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ErrorVlowH Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ErrorVlowL Voltage, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>Fehlerspannung Min liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei FullKgS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Haltestrom liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Haltestrom, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei KeepCurS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current1, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Einstellungsfehler bei Limit Current2, bitte neu einstellen</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current3, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current4, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current6, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current7, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current8, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit Current9, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD1, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD3, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD4, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD6, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD7, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD8, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPD9, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Limit SPDt2, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Unterspannungsschutz, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Strombegrenzung liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Strombegrenzung, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Modus, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Pedalsensor, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei ReturnKgS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Sanftanlauf, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Einstellungsfehler bei SpdMT, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>Tachosignale liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Tachosignale, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Geschwindigkeitsgrenze, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Anlaufstrom liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Anlaufstrom, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Anfangsspannung liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Anfangsspannung, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartDegreeS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Einstellungsfehler bei StartKgS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Anlaufsignale liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Anlaufsignale, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Auslaufzeit liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Auslaufzeit, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Abschaltzeit liegt außerhalb des Bereichs, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Abschaltzeit, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Einstellungsfehler bei Arbeitsmodus, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Einstellungsfehler bei maxCurS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS0, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS10, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS15, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS20, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS25, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Einstellungsfehler bei minCurS5, bitte neu einstellen.</translation>
    </message>
    <message>
        <source>Throttle Handle Set successfully.</source>
        <translation>Gasgriff erfolgreich eingestellt.</translation>
    </message>
    <message>
        <source>Torque Set successfully.</source>
        <translation>Drehmoment erfolgreich eingestellt.</translation>
    </message>
    <message>
        <source>Write The Basic Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Schreiben: Basis-Info</translation>
    </message>
    <message>
        <source>Write The Pedal Assist Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Schreiben: Tretunterstützung-Info</translation>
    </message>
    <message>
        <source>Write The Throttle Handle Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Schreiben: Gasgriff-Info</translation>
    </message>
    <message>
        <source>Write The Torque Info CheckSum Error</source>
        <translation>Prüfsummenfehler beim Schreiben: Drehmoment-Info</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>About Tq</source>
        <translation>Drehmoment-Info</translation>
    </message>
</context>
<context>
    <name>PermissionHint</name>
    <message>
        <source>You have no permission to open %1</source>
        <translation>Sie haben keine Berechtigung, %1 zu öffnen</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Service Report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation>&amp;Werkstatt:</translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation>Name der Werkstatt, für den nächsten Bericht gemerkt</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Anschrift:</translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation>Anschrift der Werkstatt, für den nächsten Bericht gemerkt</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Techniker:</translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation>Wer den Service ausgeführt hat</translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation>Auftrag oder &amp;Rad:</translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation>Die Auftragsnummer oder das Rad</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation>Freie Notizen für den Kunden und die Unterlagen der Werkstatt</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation>Der Bericht, wie er gespeichert oder gedruckt wird</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>&amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation>&amp;HTML speichern…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation>Servicebericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation>Servicebericht als HTML speichern</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation>Servicebericht drucken</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>Der Bericht konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>Die Sprache des Programms</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>Bericht&amp;sprache:</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Berichtssprache</translation>
    </message>
</context>
<context>
    <name>ReportTools</name>
    <message>
        <source>Service Re&amp;port…</source>
        <translation>Service&amp;bericht…</translation>
    </message>
    <message>
        <source>The values the controller reported; a field changed in the window but not written is listed apart.</source>
        <translation>Die Werte, die der Controller gemeldet hat; ein im Fenster geändertes, aber nicht geschriebenes Feld ist gesondert aufgeführt.</translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation>Die Werte, die die Seiten des Fensters zeigen; kein Controller ist verbunden.</translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation>Vorher: die Werte des Controllers beim ersten Flash lesen dieser Verbindung, %1.</translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation>noch kein Flash lesen in dieser Verbindung.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation>Unterschiede zu den Seiten</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation>Die Leertaste setzt oder löscht das Häkchen eines Felds; „Auswahl übernehmen“ trägt die angehakten Werte der Sicherung in die Seiten ein, ohne sie zu senden.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation>&amp;Unterschiede zu den Seiten:</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation>&amp;Unterschiede zu den Seiten: keine, die Sicherung enthält ihre Werte.</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation>&amp;Unterschiede zu den Seiten, %1 (die angehakten übernimmt „Auswahl übernehmen“):</translation>
    </message>
    <message>
        <source>one field</source>
        <translation>ein Feld</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation>Noch keine Sicherung vorhanden. Jedes abgeschlossene Flash lesen legt eine an.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sicherungen, neueste zuerst:</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation>Auswahl &amp;schreiben</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation>Felder, deren Wert von der letzten Meldung des Controllers abweicht. Die angehakten Änderungen werden geschrieben; die anderen bleiben markiert in den Seiten.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation>Je Seite jedes geänderte Feld mit dem Wert des Controllers und dem neuen; die Leertaste setzt oder löscht das Häkchen einer Zeile oder einer ganzen Seite.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation>Fortschritt von „Auswahl schreiben“</translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation>Schreibt die angehakten Änderungen Seite für Seite und liest sie zurück</translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation>Keine Änderungen: Die Seiten zeigen, was der Controller gemeldet hat.</translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>wird geschrieben</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>wird zurückgelesen</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <source>did not take</source>
        <translation>nicht übernommen</translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>Änderungen &amp;prüfen…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation>Die Prüfung wurde geschlossen.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Der Port wurde geschlossen.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation>Der Port ist weg: Das Gerät wurde abgezogen oder geschlossen.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation>Zuerst „Dauerabruf“ beenden: Seine Anfragen würden die Schreibvorgänge kreuzen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nichts wurde gesendet.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Bandrate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Controller Info</source>
        <translation>Controller-Info</translation>
    </message>
    <message>
        <source>Bike:</source>
        <translation>Rad:</translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation>&amp;Rad:</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n Messwert außerhalb des Fehlerspannungsbands %1 bis %2 mV, der erste %3 mV</numerusform>
            <numerusform>%n Messwerte außerhalb des Fehlerspannungsbands %1 bis %2 mV, der erste %3 mV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n Messwert außerhalb des Fehlerspannungsbands %1 bis %2 mV, der erste %3 mV</numerusform>
            <numerusform>%n Messwerte außerhalb des Fehlerspannungsbands %1 bis %2 mV, der erste %3 mV</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>Spitze %1 mV liegt %2 mV über dem Ruhemittel %3 mV; Mindestanstieg %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>Spitze %1 mV liegt %2 mV unter dem Ruhemittel %3 mV; Mindestanstieg %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>Spitze %1 mV liegt %2 mV über der Grundspannung %3 mV (Ruhe nicht gemessen); Mindestanstieg %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>Spitze %1 mV liegt %2 mV unter der Grundspannung %3 mV (Ruhe nicht gemessen); Mindestanstieg %4 mV</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation>
            <numerusform>%n Impuls in %1 s gezählt</numerusform>
            <numerusform>%n Impulse in %1 s gezählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation>
            <numerusform>%n Impuls in %1 s gezählt</numerusform>
            <numerusform>%n Impulse in %1 s gezählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SensorCheckTools</name>
    <message>
        <source>Torque &amp;Sensor Check…</source>
        <translation>Drehmoment&amp;sensor-Prüfung…</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Servicebericht: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation>Techniker:</translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation>Auftrag oder Rad:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Übertragungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation>In diesem Service geändert</translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation>Nichts zum Vergleichen: %1</translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation>Kein Feld wurde geändert.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation>Geändert, nicht zum Controller geschrieben</translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation>Diese Werte wurden im Fenster geändert, aber nicht geschrieben: Der Controller hält noch die ersten.</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation>1 Messwert von %1 bis %2 (%3 s)</translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation>%1 Messwerte von %2 bis %3 (%4 s)</translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation>Drehmomentsensor</translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation>Werte des Drehmomentsensors über die Zeit</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messgröße</translation>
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
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>%1 %2, hardware V%3, firmware V%4</source>
        <translation>%1 %2, Hardware V%3, Firmware V%4</translation>
    </message>
</context>
<context>
    <name>SpeedLimitQuestion</name>
    <message>
        <source>%1, &quot;%2&quot;: %3 km/h is above the %4 km/h that the bike class %5 allows.</source>
        <translation>%1, „%2“: %3 km/h liegt über den %4 km/h, die die Fahrzeugklasse %5 erlaubt.</translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation>Trotzdem schreiben?</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
</context>
<context>
    <name>TorqueChart</name>
    <message>
        <source>Torque voltage (mV)</source>
        <translation>Drehmomentspannung (mV)</translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation>Tachosignale (Anzahl)</translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation>Pegel, Hoch- und Tiefzeit (ms)</translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation>Drehmomentdiagramm</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Zeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation>Keine Messwerte in den letzten %1 s.</translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation>1 Messwert in den letzten %1 s, um %2</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation>%1 Messwerte in den letzten %2 s, von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 bis %3</translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation>1 Lücke</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 Lücken</translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation>1 Messwert</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Drehmomentdiagramm</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Aufzeichnen…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation>Keine Aufzeichnung.</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Aufzeichnung beendet; die Datei enthält %3.</translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation>Aufzeichnung nach %1: %2.</translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation>%1 nach %2 aufgezeichnet.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation>Drehmomentwerte aufzeichnen</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Diagrammbild speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>now</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>max</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Aktuell</translation>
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
        <translation>Mittel</translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation>%1 Messwert in den letzten %2 s</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation>%1 Messwerte in den letzten %2 s</translation>
    </message>
</context>
<context>
    <name>TorqueTools</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Torque &amp;Chart…</source>
        <translation>Drehmoment&amp;diagramm…</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Kein Webbrowser konnte gestartet werden, um %1 zu öffnen</translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation>keine serielle Schnittstelle gefunden; nennen Sie eine mit --port</translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation>mehr als eine serielle Schnittstelle; wählen Sie eine mit --port: %1</translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation>%1; der Port wird gehalten von %2</translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation>%1nicht gegen den Maximalstrom des Controllers geprüft: %2</translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation>der Controller hat abgelehnt: %1%2</translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation>Messwert übersprungen: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>durch ein Signal beendet</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>öffne %1</translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation>Geschwindigkeitswechsel-Anfrage mit %1 bit/s</translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation>beschädigte Identitätsantwort: %1</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation>kein Controller hat geantwortet (Geschwindigkeitswechsel-Anfrage mit %1 bit/s)</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation>kein Controller hat geantwortet (Geschwindigkeitswechsel-Anfrage mit %1 bit/s, zwei Durchgänge)</translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation>das Lesen von %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lese %1</translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation>das Lesen des Drehmoments</translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation>das Schreiben von %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>schreibe %1</translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation>beschädigte Antwort auf %1 (%2); frage erneut</translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation>keine Antwort auf %1 innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation>beschädigte Antwort auf %1, zweimal: %2</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>der Port ist verschwunden</translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation>zulässig bis %1</translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation>zulässig %1 bis %2</translation>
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
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation>die Datei enthält %1</translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation>der Controller hält %1</translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation>Die Datei enthält %1.</translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation>Der Controller hält %1.</translation>
    </message>
</context>
<context>
    <name>ambrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation>Kennung, Modell oder Datum (2026-12)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation>&amp;Räder:</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Letzter Besuch</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation>Bes&amp;uche:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation>Zwei Besuche wählen (Strg+Klick oder Umschalt+Pfeiltasten), um sie zu vergleichen</translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation>Was getan &amp;wurde:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation>Verglei&amp;ch:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Ver&amp;gleichen</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>Auswahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation>(ohne Kennung)</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importiert)</translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation>%1 %2 (Hardware %3, Firmware %4) an %5 mit %6 bit/s, %7</translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation>Einen Besuch zum Vergleich mit den Seiten wählen, oder zwei Besuche zum Vergleich.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation>Beide enthalten dieselben Werte.</translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation>%1 Felder weichen ab; „Auswahl übernehmen“ setzt die angehakten Werte von %2 in die Seiten.</translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation>%1 Werte in die Seiten gesetzt; nichts wurde gesendet. „Änderungen prüfen“ oder „Write“ einer Seite sendet sie.</translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation>%1: %2 Werte gelesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation>abgelehnt bei %1</translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation>Schreiben %1: %2</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Bericht %1</translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation>Drehmomentaufzeichnung %1: %2 s, min. %3, max. %4, Mittel %5</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation>geschrieben, zurückgelesen %1</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(nicht gelesen)</translation>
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
        <translation>Dieser &amp;Rechner</translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation>&amp;Werkstattserver</translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation>Werkstattserver</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Verbindung te&amp;sten</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Techniker:</translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation>Den Serviceverlauf führen auf:</translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation>Eine SQLite-Datei in Ihrem Datenordner: %1</translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation>Eine PostgreSQL-Datenbank, die alle Arbeitsplätze der Werkstatt teilen</translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation>der lokale Socket</translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation>Vorgabe (5432)</translation>
    </message>
    <message>
        <source>your login name</source>
        <translation>Ihr Anmeldename</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>Das Passwort wird hier nicht gespeichert: Die Passwortdatei von PostgreSQL (~/.pgpass) oder ihre Dienstdatei liefert es.</translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation>Service&amp;verlauf</translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation>AMBREL_HISTORY ist gesetzt (%1): Es wird statt dieser Einstellung verwendet.</translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation>Der Werkstattserver braucht den Namen seiner Datenbank.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation>Verbunden: %1 ist bereit (Schemaversion %2).</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation>&amp;Verlauf…</translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation>Rahmennummer oder Auftrag</translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation>Die Kennung des Rads (Rahmennummer, Auftrags- oder Kundennummer), unter der dieser Besuch im Serviceverlauf geführt wird</translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation>Verlauf nicht aufgezeichnet: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation>Verlauf: Die Sicherungen wurden nicht alle importiert: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::LanguagePreferencesPage</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The programs speak the chosen language from their next start.</source>
        <translation>Die Programme sprechen die gewählte Sprache ab ihrem nächsten Start.</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>Spr&amp;ache</translation>
    </message>
</context>
<context>
    <name>ambrel::LinkStatusBar</name>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Check Connection…</source>
        <translation>Verbindung prüfen…</translation>
    </message>
    <message>
        <source>Checks the port, its driver and permissions, and the controller&apos;s answer</source>
        <translation>Prüft den Port, seinen Treiber und die Rechte sowie die Antwort des Controllers</translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation>Drehmoment wird aufgezeichnet nach %1</translation>
    </message>
    <message>
        <source>Link status: %1</source>
        <translation>Verbindungsstatus: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::MainWindow</name>
    <message>
        <source>Controller System</source>
        <translation>Controller-System</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesTools</name>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Einstellun&amp;gen…</translation>
    </message>
</context>
<context>
    <name>ambrel::ReviewDialog</name>
    <message>
        <source>read this page first</source>
        <translation>diese Seite zuerst lesen</translation>
    </message>
</context>
<context>
    <name>ambrel::SensorCheckDialog</name>
    <message>
        <source>Torque page settings</source>
        <translation>Einstellungen der Torque-Seite</translation>
    </message>
    <message>
        <source>&amp;Read Torque Page</source>
        <translation>Torque-Seite &amp;lesen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Verdict and reasons</source>
        <translation>Urteil und Gründe</translation>
    </message>
    <message>
        <source>What to look at next</source>
        <translation>Was als Nächstes zu prüfen ist</translation>
    </message>
    <message>
        <source>Torque Sensor Check</source>
        <translation>Drehmomentsensor-Prüfung</translation>
    </message>
    <message>
        <source>Start &amp;1: At rest</source>
        <translation>Start &amp;1: In Ruhe</translation>
    </message>
    <message>
        <source>Start &amp;2: Under load</source>
        <translation>Start &amp;2: Unter Last</translation>
    </message>
    <message>
        <source>Start &amp;3: Speed signal</source>
        <translation>Start &amp;3: Geschwindigkeitssignal</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Urteil %1</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>Start a step when the bike is ready.</source>
        <translation>Starten Sie einen Schritt, sobald das Rad bereit ist.</translation>
    </message>
    <message>
        <source>Torque page, as the controller last reported it: %1</source>
        <translation>Torque-Seite, wie der Controller sie zuletzt meldete: %1</translation>
    </message>
    <message>
        <source>The Torque page&apos;s Base Voltage and Error Voltage are not known: read the page first.</source>
        <translation>Base Voltage und Error Voltage der Torque-Seite sind unbekannt: lesen Sie zuerst die Seite.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: the check polls the monitor itself.</source>
        <translation>Beenden Sie zuerst „Continuous Get“: die Prüfung fragt den Monitor selbst ab.</translation>
    </message>
    <message>
        <source>The check needs the Torque page&apos;s settings: press &quot;Read Torque Page&quot;.</source>
        <translation>Die Prüfung braucht die Einstellungen der Torque-Seite: drücken Sie „Torque-Seite lesen“.</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>misst</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2. Measuring for %n s.</source>
        <translation>
            <numerusform>%1: %2. Misst %n Sekunde.</numerusform>
            <numerusform>%1: %2. Misst %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::ShopChecksPreferencesPage</name>
    <message>
        <source>&amp;Bike class:</source>
        <translation>&amp;Fahrradklasse:</translation>
    </message>
    <message>
        <source>A write that sets Speed Limited above this class&apos;s limit asks first; &quot;not set&quot; asks nothing.</source>
        <translation>Ein Schreiben, das Speed Limited über die Grenze dieser Klasse setzt, fragt zuerst; „nicht gesetzt“ fragt nie.</translation>
    </message>
    <message>
        <source>Bike class:</source>
        <translation>Fahrradklasse:</translation>
    </message>
    <message>
        <source>Torque sensor check</source>
        <translation>Drehmomentsensor-Prüfung</translation>
    </message>
    <message>
        <source>Default: %1%2</source>
        <translation>Vorgabe: %1%2</translation>
    </message>
    <message>
        <source>the cranks</source>
        <translation>die Kurbeln</translation>
    </message>
    <message>
        <source>the wheel</source>
        <translation>das Rad</translation>
    </message>
    <message>
        <source>Speed signal &amp;driven by:</source>
        <translation>Geschwindigkeitssignal &amp;erzeugt durch:</translation>
    </message>
    <message>
        <source>Speed signal driven by:</source>
        <translation>Geschwindigkeitssignal erzeugt durch:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Shop &amp;Checks</source>
        <translation>Werkstatt-&amp;Prüfungen</translation>
    </message>
    <message>
        <source>&amp;Rest tolerance around Base Voltage:</source>
        <translation>&amp;Ruhetoleranz um Base Voltage:</translation>
    </message>
    <message>
        <source>Largest s&amp;pread at rest:</source>
        <translation>Größte S&amp;treuung in Ruhe:</translation>
    </message>
    <message>
        <source>Minimum r&amp;ise under load:</source>
        <translation>Mindestanst&amp;ieg unter Last:</translation>
    </message>
    <message>
        <source>Speed signal duty cycle &amp;from:</source>
        <translation>Tastgrad des Geschwindigkeitssignals &amp;von:</translation>
    </message>
    <message>
        <source>Speed signal duty cycle &amp;to:</source>
        <translation>Tastgrad des Geschwindigkeitssignals &amp;bis:</translation>
    </message>
    <message>
        <source>At rest &amp;measures for:</source>
        <translation>In Ruhe &amp;misst:</translation>
    </message>
    <message>
        <source>Under &amp;load measures for:</source>
        <translation>Unter &amp;Last misst:</translation>
    </message>
    <message>
        <source>Speed si&amp;gnal measures for:</source>
        <translation>Geschwindigkeitssi&amp;gnal misst:</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryRecorder</name>
    <message>
        <source>History not recorded: %1</source>
        <translation>Verlauf nicht aufgezeichnet: %1</translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation>Ein zurückgehaltener Eintrag unbekannter Art (%1) wird übersprungen.</translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation>Verlauf: %n Eintrag auf diesem Rechner zurückgehalten, bis der Werkstattserver antwortet.</translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation>Verlauf: %n Einträge auf diesem Rechner zurückgehalten, bis der Werkstattserver antwortet.</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation>Keine Verlaufsdatei festgelegt.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation>Der Verlauf %1 ist nicht nutzbar: Sein Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation>Der Verlauf %1 ist nicht nutzbar: %2</translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation>Der Verlaufsserver %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation>Der Verlauf %1 wurde von einem neueren Ambrel geschrieben (Schemaversion %2; dieses kennt %3): Er wird nur lesend geöffnet.</translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation>es gibt keinen Besuch %1</translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation>Die Kennung eines Rads darf nicht leer sein.</translation>
    </message>
</context>
</TS>
