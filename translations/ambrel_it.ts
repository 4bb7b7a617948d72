<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Continuous Get</source>
        <translation>Lettura continua</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Leggi flash</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Scrivi flash</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>0 - 5 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Speed Boost Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 - 15 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 - 20 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 - 30 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 - 40 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 - 50 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - 10 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 - 60 Kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit0 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Assist</source>
        <translation>Pedalata assistita</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Leggi flash</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpdMeter Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Kg): Spd80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Dgree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Acceleratore</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Scrivi flash</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amperes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assist level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 100 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×10mS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Voltage:</source>
        <translation>Aumento di tensione:</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicLoadWindow</name>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>ClassicSaveWindow</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>Check Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Connection check report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionCheckTools</name>
    <message>
        <source>Check C&amp;onnection…</source>
        <translation>&amp;Verifica connessione…</translation>
    </message>
</context>
<context>
    <name>ControllerInfo</name>
    <message>
        <source>Nominal Voltage: 24V</source>
        <translation>Tensione nominale: 24V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 36V</source>
        <translation>Tensione nominale: 36V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 48V</source>
        <translation>Tensione nominale: 48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 60V</source>
        <translation>Tensione nominale: 60V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-48V</source>
        <translation>Tensione nominale: 24-48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-60V</source>
        <translation>Tensione nominale: 24-60V</translation>
    </message>
    <message>
        <source>Manufacturer:%1</source>
        <translation>Produttore:%1</translation>
    </message>
    <message>
        <source>Model:%1</source>
        <translation>Modello:%1</translation>
    </message>
    <message>
        <source>Harware Ver: V%1</source>
        <translation>Vers. hardware: V%1</translation>
    </message>
    <message>
        <source>Firmware Ver: V%1</source>
        <translation>Vers. firmware: V%1</translation>
    </message>
    <message>
        <source>Max.Current: %1A</source>
        <translation>Corrente max.: %1A</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Harware Ver:</source>
        <translation>Vers. hardware:</translation>
    </message>
    <message>
        <source>Firmware Ver:</source>
        <translation>Vers. firmware:</translation>
    </message>
    <message>
        <source>Nominal Voltage:</source>
        <translation>Tensione nominale:</translation>
    </message>
    <message>
        <source>Max.Current:</source>
        <translation>Corrente max.:</translation>
    </message>
</context>
<context>
    <name>DifferenceChoiceList</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldHelpDock</name>
    <message>
        <source>Field Help</source>
        <translation>Guida al campo</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldHelpTools</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Revert &amp;Field</source>
        <translation>Ripristina &amp;campo</translation>
    </message>
    <message>
        <source>Revert &amp;Page</source>
        <translation>Ripristina &amp;pagina</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>Ripristina &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Undo Revert</source>
        <translation>&amp;Annulla ripristino</translation>
    </message>
    <message>
        <source>F&amp;ind Field…</source>
        <translation>Trova ca&amp;mpo…</translation>
    </message>
    <message>
        <source>Field &amp;Help</source>
        <translation>&amp;Guida al campo</translation>
    </message>
    <message>
        <source>Revert to Controller &amp;Value (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>&amp;Ripristina backup…</translation>
    </message>
    <message>
        <source>&amp;Compare With File…</source>
        <translation>C&amp;onfronta con file…</translation>
    </message>
    <message>
        <source>Recent F&amp;iles</source>
        <translation>File r&amp;ecenti</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindFieldBar</name>
    <message>
        <source>Find Field</source>
        <translation>Trova campo</translation>
    </message>
    <message>
        <source>Find field:</source>
        <translation>Trova campo:</translation>
    </message>
    <message>
        <source>Find field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>%1.%2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Ricerca: provo %1 bit/s</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected at %1 bit/s</source>
        <translation>Connesso a %1 bit/s</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 bit/s</source>
        <translation>Connesso a %1 a %2 bit/s</translation>
    </message>
    <message>
        <source>%1 replaced %2, which had no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>prompt message</source>
        <translation>messaggio</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 %2 is out of range; accepted 0 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Flash successfully.</source>
        <translation>Flash letta correttamente.</translation>
    </message>
    <message>
        <source>Write Flash successfully.</source>
        <translation>Flash scritta correttamente.</translation>
    </message>
    <message>
        <source>Error sending!</source>
        <translation>Errore di invio!</translation>
    </message>
    <message>
        <source>Basic Set successfully.</source>
        <translation>Base impostato correttamente.</translation>
    </message>
    <message>
        <source>Pedal Assist Set successfully.</source>
        <translation>Pedalata assistita impostato correttamente.</translation>
    </message>
    <message>
        <source>Read The Basic Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Base</translation>
    </message>
    <message>
        <source>Read The Controller Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Controller</translation>
    </message>
    <message>
        <source>Read The Pedal Assist Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Pedalata assistita</translation>
    </message>
    <message>
        <source>Read The Throttle Handle Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Acceleratore</translation>
    </message>
    <message>
        <source>Read The Torque Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Coppia</translation>
    </message>
    <message>
        <source>Read The Tq Info CheckSum Error</source>
        <translation>Errore di checksum in lettura: Tq</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Errore di impostazione di 0BootTime, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di BaseVH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di BaseVL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>BaseVoltage of è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS0, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS10, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS15, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS20, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS25, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di CurDecayS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Current Decay è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Errore di impostazione di Current Decay, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV10KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV10KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV15KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV15KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV20KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV20KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV30KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV30KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV40KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV40KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV50KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV50KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV5KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV5KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV60KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di DeltaV60KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Errore di impostazione di Designated Assist, reimpostare.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Errore di impostazione di Disignated Assist, reimpostare.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>End Voltage è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di End Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di ErrorVhighH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di ErrorVhighL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di ErrorVlowH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di ErrorVlowL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>ErrorVoltage of Min è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di FullKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Keep Current è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Errore di impostazione di Keep Current, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di KeepCurS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current0, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current1, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Errore di impostazione di Limit Current2, reimpostare</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current3, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current4, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current6, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current7, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current8, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Current9, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD0, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD1, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD3, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD4, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD6, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD7, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD8, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPD9, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit SPDt2, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Errore di impostazione di Limit Volt, reimpostare.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Limited Current è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Errore di impostazione di Limited Current, reimpostare.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Errore di impostazione di Mode, reimpostare.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Errore di impostazione di Pedal Type, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di ReturnKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Errore di impostazione di Slow-Start Mode, reimpostare.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Errore di impostazione di SpdMT, reimpostare.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>SpdMeter Signal è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Errore di impostazione di SpdMeter Signal, reimpostare.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Errore di impostazione di Speed Limited, reimpostare.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Start Current è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Errore di impostazione di Start Current, reimpostare.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Start Voltage è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione di Start Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS0, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS10, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS15, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS20, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS25, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartDegreeS5, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Errore di impostazione di StartKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Startup Dgree è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Errore di impostazione di Startup Dgree, reimpostare.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Stop Decay è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Errore di impostazione di Stop Decay, reimpostare.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Time of stop è fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Errore di impostazione di Time of stop, reimpostare.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Errore di impostazione di Work Mode, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Errore di impostazione di maxCurS5, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Errore di impostazione di minCurS5, reimpostare.</translation>
    </message>
    <message>
        <source>Throttle Handle Set successfully.</source>
        <translation>Acceleratore impostato correttamente.</translation>
    </message>
    <message>
        <source>Torque Set successfully.</source>
        <translation>Coppia impostato correttamente.</translation>
    </message>
    <message>
        <source>Write The Basic Info CheckSum Error</source>
        <translation>Errore di checksum in scrittura: Base</translation>
    </message>
    <message>
        <source>Write The Pedal Assist Info CheckSum Error</source>
        <translation>Errore di checksum in scrittura: Pedalata assistita</translation>
    </message>
    <message>
        <source>Write The Throttle Handle Info CheckSum Error</source>
        <translation>Errore di checksum in scrittura: Acceleratore</translation>
    </message>
    <message>
        <source>Write The Torque Info CheckSum Error</source>
        <translation>Errore di checksum in scrittura: Coppia</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>About Tq</source>
        <translation>Info coppia</translation>
    </message>
</context>
<context>
    <name>PermissionHint</name>
    <message>
        <source>You have no permission to open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Service Report</source>
        <translation>Rapporto di assistenza</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTools</name>
    <message>
        <source>Service Re&amp;port…</source>
        <translation>Rapporto di &amp;assistenza…</translation>
    </message>
    <message>
        <source>The values the controller reported; a field changed in the window but not written is listed apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Rivedi modifiche</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>did not take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>&amp;Rivedi modifiche…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Bandrate:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Controller Info</source>
        <translation>Info controller</translation>
    </message>
    <message>
        <source>Bike:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, hardware V%3, firmware V%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedLimitQuestion</name>
    <message>
        <source>%1, &quot;%2&quot;: %3 km/h is above the %4 km/h that the bike class %5 allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
</context>
<context>
    <name>TorqueChart</name>
    <message>
        <source>Torque voltage (mV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Grafico della coppia</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TorqueTools</name>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Torque &amp;Chart…</source>
        <translation>&amp;Grafico della coppia…</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished">Leggi</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryPreferencesPage</name>
    <message>
        <source>This &amp;computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your login name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::LanguagePreferencesPage</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>La lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Li&amp;ngua:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The programs speak the chosen language from their next start.</source>
        <translation>I programmi parlano la lingua scelta dal prossimo avvio.</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>ambrel::LinkStatusBar</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Check Connection…</source>
        <translation>Verifica connessione…</translation>
    </message>
    <message>
        <source>Checks the port, its driver and permissions, and the controller&apos;s answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link status: %1</source>
        <translation>Stato del collegamento: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::MainWindow</name>
    <message>
        <source>Controller System</source>
        <translation>Sistema del controller</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesTools</name>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferenze…</translation>
    </message>
</context>
<context>
    <name>ambrel::ReviewDialog</name>
    <message>
        <source>read this page first</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
