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
        <translation>0 - 5 kg:</translation>
    </message>
    <message>
        <source>0 Speed Boost Time</source>
        <translation>Tempo di spinta da 0</translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation>Tempo di spinta da 0:</translation>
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
        <translation>Livello0 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation>Livello0 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation>Livello0:</translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation>Livello0: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation>Livello0: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation>Livello1 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation>Livello1 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation>Livello1:</translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation>Livello1: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation>Livello1: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation>Livello2 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation>Livello2 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation>Livello2:</translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation>Livello2: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation>Livello2: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation>Livello3 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation>Livello3 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation>Livello3:</translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation>Livello3: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation>Livello3: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation>Livello4 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation>Livello4 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation>Livello4:</translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation>Livello4: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation>Livello4: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation>Livello5 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation>Livello5 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation>Livello5:</translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation>Livello5: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation>Livello5: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation>Livello6 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation>Livello6 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation>Livello6:</translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation>Livello6: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation>Livello6: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation>Livello7 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation>Livello7 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation>Livello7:</translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation>Livello7: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation>Livello7: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation>Livello8 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation>Livello8 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation>Livello8:</translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation>Livello8: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation>Livello8: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation>Livello9 Limite di corrente</translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation>Livello9 Limite di velocità</translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation>Livello9:</translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation>Livello9: Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation>Livello9: Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Tensione di base</translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation>Tensione di base:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation>Decadimento corrente Spd0</translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation>Decadimento corrente Spd100</translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation>Decadimento corrente Spd20</translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation>Decadimento corrente Spd40</translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation>Decadimento corrente Spd60</translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation>Decadimento corrente Spd80</translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation>Decadimento corrente:</translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation>Decadimento corrente: Spd0</translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation>Decadimento corrente: Spd100</translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation>Decadimento corrente: Spd20</translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation>Decadimento corrente: Spd40</translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation>Decadimento corrente: Spd60</translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation>Decadimento corrente: Spd80</translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation>Decadimento corrente</translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation>Decadimento corrente(1-8):</translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation>Decadimento corrente(1-8): </translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation>Aumento di tensione 0 - 5 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation>Aumento di tensione 10 - 15 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation>Aumento di tensione 15 - 20 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation>Aumento di tensione 20 - 30 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation>Aumento di tensione 30 - 40 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation>Aumento di tensione 40 - 50 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation>Aumento di tensione 5 - 10 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation>Aumento di tensione 50 - 60 kg</translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation>Livello designato</translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation>Livello designato:</translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation>Livello designato: </translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation>Livello designato</translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation>Livello designato:</translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation>Livello designato: </translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation>Tensione finale</translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation>Tensione finale(x100mV):</translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation>Tensione finale(x100mV): </translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation>Tensione di errore Max</translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation>Tensione di errore Min</translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation>Tensione di errore:</translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation>Tensione di errore: Max</translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation>Tensione di errore: Min</translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation>Pieno Spd0</translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation>Pieno Spd100</translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation>Pieno Spd20</translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation>Pieno Spd40</translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation>Pieno Spd60</translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation>Pieno Spd80</translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation>Pieno(kg):</translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation>Pieno(kg): Spd0</translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation>Pieno(kg): Spd100</translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation>Pieno(kg): Spd20</translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation>Pieno(kg): Spd40</translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation>Pieno(kg): Spd60</translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation>Pieno(kg): Spd80</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Quanto girano i pedali prima che inizi l&apos;assistenza alla coppia, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation>Quanto dolcemente parte il motore con la pedalata assistita, come modalità da 1 a 8. Cosa fa ogni modalità, e quale estremo è il più dolce, dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Quanto tempo dopo la fine dei segnali dei pedali il controller ferma la pedalata assistita, in unità di 10 ms (255 è 2,55 s).</translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Quanto tempo impiega la corrente di assistenza a spegnersi quando la pedalata assistita si ferma, in unità di 10 ms (255 è 2,55 s).</translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Per quanto tempo il controller dà una spinta al motore alla partenza da fermo, in unità di 10 ms (255 è 2,55 s).</translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation>Quanti segnali del sensore di pedalata conta il controller prima che inizi la pedalata assistita, cioè quanto girano prima i pedali.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 0 a 5 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 10 a 15 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 15 a 20 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 20 a 30 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 30 a 40 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 40 a 50 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 5 a 10 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Di quanto sale la tensione del sensore di coppia con un carico sui pedali da 50 a 60 kg, in millivolt. Con gli altri sette descrive la curva del sensore da 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Come decade la corrente di assistenza, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation>Come cala la corrente di assistenza, come livello da 1 a 8. Cosa significa ogni livello dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation>Corrente di mantenimento</translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation>Corrente di mantenimento(%)</translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation>Corrente di mantenimento Spd0</translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation>Corrente di mantenimento Spd100</translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation>Corrente di mantenimento Spd20</translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation>Corrente di mantenimento Spd40</translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation>Corrente di mantenimento Spd60</translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation>Corrente di mantenimento Spd80</translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation>Corrente di mantenimento(%):</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation>Corrente di mantenimento(%): Spd0</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation>Corrente di mantenimento(%): Spd100</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation>Corrente di mantenimento(%): Spd20</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation>Corrente di mantenimento(%): Spd40</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation>Corrente di mantenimento(%): Spd60</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation>Corrente di mantenimento(%): Spd80</translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation>Limite di corrente(%)</translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation>Limite di velocità(%)</translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation>Limitazione di corrente</translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation>Limitazione di corrente(A):</translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation>Protezione sottotensione</translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation>Protezione sottotensione(V):</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation>CorrenteMax Spd0</translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation>CorrenteMax Spd100</translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation>CorrenteMax Spd20</translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation>CorrenteMax Spd40</translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation>CorrenteMax Spd60</translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation>CorrenteMax Spd80</translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation>CorrenteMax(%):</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation>CorrenteMax(%): Spd0</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation>CorrenteMax(%): Spd100</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation>CorrenteMax(%): Spd20</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation>CorrenteMax(%): Spd40</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation>CorrenteMax(%): Spd60</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation>CorrenteMax(%): Spd80</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation>CorrenteMin Spd0</translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation>CorrenteMin Spd100</translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation>CorrenteMin Spd20</translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation>CorrenteMin Spd40</translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation>CorrenteMin Spd60</translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation>CorrenteMin Spd80</translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation>CorrenteMin(%):</translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation>CorrenteMin(%): Spd0</translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation>CorrenteMin(%): Spd100</translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation>CorrenteMin(%): Spd20</translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation>CorrenteMin(%): Spd40</translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation>CorrenteMin(%): Spd60</translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation>CorrenteMin(%): Spd80</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Modalità: </translation>
    </message>
    <message>
        <source>Pedal Assist</source>
        <translation>Pedalata assistita</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation>Sensore di pedalata</translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation>Sensore di pedalata:</translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation>Sensore di pedalata: </translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation>Leggi base</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Leggi flash</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation>Leggi pedalata assistita</translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation>Leggi acceleratore</translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation>Leggi coppia</translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation>Leggi il sensore di coppia</translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation>Ritorno Spd0</translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation>Ritorno Spd100</translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation>Ritorno Spd20</translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation>Ritorno Spd40</translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation>Ritorno Spd60</translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation>Ritorno Spd80</translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation>Ritorno(kg):</translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation>Ritorno(kg): Spd0</translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation>Ritorno(kg): Spd100</translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation>Ritorno(kg): Spd20</translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation>Ritorno(kg): Spd40</translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation>Ritorno(kg): Spd60</translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation>Ritorno(kg): Spd80</translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation>Avvio graduale</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation>Avvio graduale(1-8):</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation>Avvio graduale(1-8): </translation>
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
        <translation>Segnali di velocità</translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation>Segnali di velocità:</translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation>Segnali di velocità: </translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation>Velocità massima:</translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation>Velocità massima: </translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation>Modello del tachimetro</translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation>Modello del tachimetro:</translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation>Modello del tachimetro: </translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation>Angolo di avvio Spd0</translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation>Angolo di avvio Spd100</translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation>Angolo di avvio Spd20</translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation>Angolo di avvio Spd40</translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation>Angolo di avvio Spd60</translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation>Angolo di avvio Spd80</translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation>Angolo di avvio:</translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation>Angolo di avvio: Spd0</translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation>Angolo di avvio: Spd100</translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation>Angolo di avvio: Spd20</translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation>Angolo di avvio: Spd40</translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation>Angolo di avvio: Spd60</translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation>Angolo di avvio: Spd80</translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation>Corrente di avvio</translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation>Corrente di avvio(%):</translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation>Corrente di avvio(%): </translation>
    </message>
    <message>
        <source>Start Spd0</source>
        <translation>Inizio Spd0</translation>
    </message>
    <message>
        <source>Start Spd100</source>
        <translation>Inizio Spd100</translation>
    </message>
    <message>
        <source>Start Spd20</source>
        <translation>Inizio Spd20</translation>
    </message>
    <message>
        <source>Start Spd40</source>
        <translation>Inizio Spd40</translation>
    </message>
    <message>
        <source>Start Spd60</source>
        <translation>Inizio Spd60</translation>
    </message>
    <message>
        <source>Start Spd80</source>
        <translation>Inizio Spd80</translation>
    </message>
    <message>
        <source>Start Voltage</source>
        <translation>Tensione iniziale</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation>Tensione iniziale(x100mv):</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation>Tensione iniziale(x100mv): </translation>
    </message>
    <message>
        <source>Start(Kg):</source>
        <translation>Inizio(kg):</translation>
    </message>
    <message>
        <source>Start(Kg): Spd0</source>
        <translation>Inizio(kg): Spd0</translation>
    </message>
    <message>
        <source>Start(Kg): Spd100</source>
        <translation>Inizio(kg): Spd100</translation>
    </message>
    <message>
        <source>Start(Kg): Spd20</source>
        <translation>Inizio(kg): Spd20</translation>
    </message>
    <message>
        <source>Start(Kg): Spd40</source>
        <translation>Inizio(kg): Spd40</translation>
    </message>
    <message>
        <source>Start(Kg): Spd60</source>
        <translation>Inizio(kg): Spd60</translation>
    </message>
    <message>
        <source>Start(Kg): Spd80</source>
        <translation>Inizio(kg): Spd80</translation>
    </message>
    <message>
        <source>Startup Dgree</source>
        <translation>Segnali di avvio</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation>Segnali di avvio(n. segnali):</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation>Segnali di avvio(n. segnali): </translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation>Tempo di rilascio</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation>Tempo di rilascio(x10ms):</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation>Tempo di rilascio(x10ms): </translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Il livello di assistenza usato con la pedalata assistita: un livello fisso da 0 a 9, oppure By Display&apos;s Command per seguire il livello scelto sul display.</translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Il livello di assistenza usato con l&apos;acceleratore: un livello fisso da 0 a 9, oppure By Display&apos;s Command per seguire il livello scelto sul display.</translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation>La tensione della batteria alla quale interviene la protezione sottotensione del controller; cosa fa poi al motore dipende dal firmware del controller. L&apos;elenco offre le tensioni adatte alla tensione nominale che il controller riporta alla connessione; un numero digitato viene inviato così com&apos;è.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente mantenuta con l&apos;assistenza alla coppia, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 0, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 1, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 2, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 3, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 4, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 5, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 6, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 7, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 8, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation>Il limite di corrente al livello di assistenza 9, in percentuale della limitazione di corrente.</translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation>Il limite di corrente con cui lavora il controller, in ampere; le percentuali del limite di corrente dei livelli di assistenza si riferiscono a esso. Se limita la corrente della batteria o del motore dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation>La corrente che il controller mantiene durante la pedalata assistita, in percentuale; di quale corrente, e quando vale, dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>La corrente con cui parte il motore quando inizia la pedalata assistita, in percentuale; di quale corrente dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>La corrente con cui parte il motore quando si apre l&apos;acceleratore, in percentuale; di quale corrente dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più alta con l&apos;assistenza alla coppia, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tensione più alta del sensore di coppia che il controller considera valida; sopra di essa il sensore è ritenuto guasto. Cosa fa allora il controller dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation>Il tipo di sensore di pedalata montato sulla bici, oppure None. Il controller legge i segnali dei pedali di conseguenza.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corrente di assistenza più bassa con l&apos;assistenza alla coppia, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tensione più bassa del sensore di coppia che il controller considera valida; sotto di essa il sensore è ritenuto guasto. Cosa fa allora il controller dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation>Il numero di segnali di velocità che dà il tachimetro, inviato insieme al modello del tachimetro in un byte. Come il controller li conta (per giro di ruota o di motore) dipende dal sensore e dal firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia raggiunge il livello pieno, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale l&apos;assistenza alla coppia rientra quando il carico cala, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd0. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd100. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd20. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd40. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd60. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Il carico sui pedali al quale inizia l&apos;assistenza alla coppia, nella colonna Spd80. Le colonne da Spd0 a Spd100 lo impostano per sei velocità; come il controller le usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation>Il rapporto tra la velocità angolare dei pedali e quella della ruota, per 10 (da 10 a 80 stanno per 1,0 a 8,0), oppure Undeterminated. Come il controller lo usa dipende dal suo firmware.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 0, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 1, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 2, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 3, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 4, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 5, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 6, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 7, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 8, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>Il limite di velocità al livello di assistenza 9, in percentuale; di quale velocità dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La velocità fino alla quale aiuta la pedalata assistita: un limite fisso da 15 a 40 km/h, oppure By Display&apos;s Command per prendere il limite dal display.</translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La velocità fino alla quale l&apos;acceleratore spinge la bici: un limite fisso da 15 a 40 km/h, oppure By Display&apos;s Command per prendere il limite dal display.</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tensione del segnale dell&apos;acceleratore alla quale il controller inizia a rispondere, in unità di 100 mV (50 è 5,0 V).</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tensione del segnale dell&apos;acceleratore alla quale il controller dà la piena potenza, in unità di 100 mV (50 è 5,0 V).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation>La tensione di uscita del sensore di coppia senza carico sui pedali, in millivolt: lo zero da cui il controller misura la forza sui pedali.</translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation>Il diametro della ruota, che serve al controller per convertire i giri della ruota o del motore in velocità su strada. Va al controller in mezzi pollici; 700C ha un suo codice, e un numero digitato viene inviato raddoppiato.</translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Acceleratore</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation>Tempo di arresto</translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation>Tempo di arresto(x10ms):</translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation>Tempo di arresto(x10ms): </translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation>Cosa imposta l&apos;acceleratore: una velocità o una corrente.</translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation>Diametro ruota</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation>Diametro ruota(pollici):</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation>Diametro ruota(pollici): </translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation>Da dove il controller prende il segnale di velocità: un sensore esterno sulla ruota, un sensore nel motore o le fasi del motore. Condivide il suo byte con il numero di segnali di velocità.</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modalità di lavoro</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation>Modalità di lavoro(vel. angolare pedale/ruota*10):</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation>Modalità di lavoro(vel. angolare pedale/ruota*10): </translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation>Scrivi base</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Scrivi flash</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation>Scrivi pedalata assistita</translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation>Scrivi acceleratore</translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation>Scrivi coppia</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>ampere</translation>
    </message>
    <message>
        <source>assist level</source>
        <translation>livello di assistenza</translation>
    </message>
    <message>
        <source>in</source>
        <translation>poll.</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>chilogrammi</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>chilometri orari</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livello</translation>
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
        <translation>numero di modalità</translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation>nessuna unità indicata</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percento</translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation>percento della limitazione di corrente</translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation>rapporto tra velocità angolare di pedale e ruota, per 10</translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation>segnali del sensore</translation>
    </message>
    <message>
        <source>signals</source>
        <translation>segnali</translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation>segnali di velocità</translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation>unità di 10 ms</translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation>unità di 100 mV</translation>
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
        <translation>Aumento di tensione:</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation>Tempo alto(ms):</translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation>Tempo basso(ms):</translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation>Livello segnale di velocità:</translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation>Segnali di velocità totali:</translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation>Tensione di coppia(mV):</translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation>Un conteggio dei segnali di velocità ricevuti dal controller, come lo riporta; quando inizia il conteggio e se ricomincia da capo dipende dal firmware del controller.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation>Per quanto tempo il segnale di velocità è stato alto l&apos;ultima volta, in millisecondi.</translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation>Per quanto tempo il segnale di velocità è stato basso l&apos;ultima volta, in millisecondi.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation>Corrente massima</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation>Tensione nominale</translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation>Conteggio segnali di velocità</translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation>Tempo alto del segnale di velocità</translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation>Livello del segnale di velocità</translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation>Tempo basso del segnale di velocità</translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation>La tensione della batteria per cui è fatto il controller, come la riporta. Sceglie le tensioni offerte dall&apos;elenco Protezione sottotensione.</translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation>La versione hardware del controller come la riporta: principale e secondaria.</translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation>Il modello del controller come lo riporta: quattro caratteri.</translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation>La corrente più alta che il controller dichiara di sopportare. Il controllo dell&apos;immissione rifiuta una limitazione di corrente superiore.</translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation>Il codice del produttore che il controller riporta alla connessione: quattro caratteri.</translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation>Il livello attuale dell&apos;ingresso del segnale di velocità come lo riporta il controller (un numero senza unità indicata).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation>La tensione di uscita attuale del sensore di coppia, in millivolt; confrontala con la tensione di base e la tensione di errore della pagina Coppia per verificare il sensore.</translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation>La versione del firmware del controller come la riporta, in quattro parti. Cosa fanno molte impostazioni dipende da questo firmware.</translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation>Tensione del sensore di coppia</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondi</translation>
    </message>
    <message>
        <source>signal level</source>
        <translation>livello del segnale</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation>Nome cartella: </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation>Cartelle: </translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation>Unità: </translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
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
        <translation>Rapporto della verifica connessione</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation>Copia il rapporto negli appunti come testo semplice, per una richiesta di supporto</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation>Una riga per verifica: OK, WARNING o PROBLEM, cosa è stato trovato e il rimedio</translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation>Fatto: la finestra principale tiene la porta e il controller ha risposto a %1 bit/s.</translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation>Fatto: la finestra principale tiene la porta; nessun controller ha ancora risposto.</translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation>Fatto: il controller ha risposto.</translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation>Fatto: la porta ha un problema; vedere le righe segnate PROBLEM.</translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation>Fatto: la porta è utilizzabile, ma nessun controller ha risposto.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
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
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation>%1, %2 pagine %3, file %4</translation>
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
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation>Spazio spunta o toglie la spunta a un campo; “Applica selezionati” porta i valori spuntati del file nelle pagine senza inviarli.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Applica selezionati</translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation>Ogni campo ha il valore di %1.</translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation>Un campo differisce da %1:</translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation>%1 campi differiscono da %2:</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation>da %1 alla corrente massima del controller</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation>Accettato: %1.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation>Accettato: %1, l&apos;intervallo della sua word; nessun controllo dell&apos;immissione.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation>Accettato: %1, l&apos;intervallo del suo byte; nessun controllo dell&apos;immissione.</translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation>Scelte: %1, oppure un numero digitato. %2</translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation>Le scelte seguono la tensione nominale del controller: %1; oppure un numero digitato. %2</translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation>Scelte: %1, dalla tensione nominale del controller connesso, oppure un numero digitato. %2</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation>Scelte: %1.</translation>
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
        <translation>Nessun campo scelto</translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation>Metti il cursore in un campo per leggere cosa imposta.</translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation>%1: %2 %3 Chiave del file %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation> Unità: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation>“%1” nella pagina %2, chiave del file %3.</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Unità: %1.</translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation>Controller: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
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
        <translation>Ripristina il &amp;valore del controller (%1)</translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation>Ripristina pa&amp;gina</translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation>Ripristina t&amp;utto</translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valori</translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation>Applicato: %1 da %2; non è stato inviato nulla.</translation>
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
        <translation>&amp;Nessun file recente</translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation>%1 salvato: %2 valori</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Backup ripristinato: %1</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Backup non salvato: %1</translation>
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
        <translation>Trova campo</translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation>Etichetta, intestazione, chiave o descrizione</translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation>Campi corrispondenti</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Nessun campo corrisponde</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no visits of bike %1 in the history %2</source>
        <translation>nessuna visita della bici %1 nello storico %2</translation>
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
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Ricerca: provo %1 bit/s</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation>Ricerca: provo %1 bit/s - ancora nessuna risposta: verifica che il controller sia alimentato, che trasmissione e ricezione siano incrociate nel cablaggio, che questa sia la porta del controller e che nessun altro programma tenga la porta</translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation>Il dispositivo della porta non c&apos;è più (scollegato o spento): premi Chiudi, poi Connetti quando è tornato</translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation>Lettura del sensore di coppia ogni %1 ms</translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation>Nessuna risposta a %1 da %2 s: premi un comando per riprovare, oppure Chiudi</translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation>In attesa del controller: %1 (%2)</translation>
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
        <translation>%1 ha sostituito %2, che non aveva risposta</translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation>Pagina %1, %2: %3</translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation>scegli una delle voci</translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation>accetta al massimo %1</translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation>accetta almeno %1</translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation>accetta numeri interi</translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation>accetta da %1 a %2</translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation>non ha una sezione [%1]: la pagina %1 contiene i valori predefiniti</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation>non contiene %1 di [%2]: quei campi contengono i valori predefiniti</translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation>%1 caricato: %2 valori</translation>
    </message>
    <message>
        <source>; it </source>
        <translation>; </translation>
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
        <translation>%1 %2 è fuori intervallo; accettato da 0 a %3.</translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation>%1 non è selezionato nulla; scegli una delle voci.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” non è un numero intero valido</translation>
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
        <translation>Errore di checksum in lettura: Coppia</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Errore di impostazione: 0BootTime, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: BaseVH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: BaseVL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>Tensione di base: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS0, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS10, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS15, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS20, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS25, reimpostare.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: CurDecayS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Decadimento corrente: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Errore di impostazione: Decadimento corrente, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV10KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV10KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV15KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV15KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV20KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV20KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV30KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV30KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV40KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV40KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV50KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV50KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV5KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV5KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV60KgH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: DeltaV60KgL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Errore di impostazione: Livello designato, reimpostare.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Errore di impostazione: Livello designato, reimpostare.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>Tensione finale: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: Tensione finale, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: ErrorVhighH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: ErrorVhighL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: ErrorVlowH Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: ErrorVlowL Voltage, reimpostare.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>Tensione di errore Min: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: FullKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Corrente di mantenimento: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Errore di impostazione: Corrente di mantenimento, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: KeepCurS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current0, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current1, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Errore di impostazione: Limit Current2, reimpostare</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current3, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current4, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current6, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current7, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current8, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit Current9, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD0, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD1, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD3, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD4, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD5, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD6, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD7, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD8, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPD9, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Errore di impostazione: Limit SPDt2, reimpostare.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Errore di impostazione: Protezione sottotensione, reimpostare.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Limitazione di corrente: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Errore di impostazione: Limitazione di corrente, reimpostare.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Errore di impostazione: Modalità, reimpostare.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Errore di impostazione: Sensore di pedalata, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: ReturnKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Errore di impostazione: Avvio graduale, reimpostare.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Errore di impostazione: SpdMT, reimpostare.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>Segnali di velocità: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Errore di impostazione: Segnali di velocità, reimpostare.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Errore di impostazione: Velocità massima, reimpostare.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Corrente di avvio: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Errore di impostazione: Corrente di avvio, reimpostare.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Tensione iniziale: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Errore di impostazione: Tensione iniziale, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS0, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS10, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS15, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS20, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS25, reimpostare.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartDegreeS5, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS0, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS10, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS15, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS20, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS25, reimpostare.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Errore di impostazione: StartKgS5, reimpostare.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Segnali di avvio: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Errore di impostazione: Segnali di avvio, reimpostare.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Tempo di rilascio: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Errore di impostazione: Tempo di rilascio, reimpostare.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Tempo di arresto: fuori intervallo, inserire di nuovo.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Errore di impostazione: Tempo di arresto, reimpostare.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Errore di impostazione: Modalità di lavoro, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Errore di impostazione: maxCurS5, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS0, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS10, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS15, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS20, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS25, reimpostare.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Errore di impostazione: minCurS5, reimpostare.</translation>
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
        <translation>Non hai il permesso di aprire %1</translation>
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
        <translation>Rapporto di assistenza</translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation>O&amp;fficina:</translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation>Il nome dell&apos;officina, conservato per il prossimo rapporto</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation>L&apos;indirizzo dell&apos;officina, conservato per il prossimo rapporto</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Tecnico:</translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation>Chi ha eseguito l&apos;assistenza</translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation>&amp;Lavoro o bici:</translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation>Il numero di lavoro o la bici</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation>Note libere per il cliente e l&apos;archivio dell&apos;officina</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Anteprima del rapporto</translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation>Il rapporto come verrà salvato o stampato</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>Salva &amp;PDF…</translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation>Salva &amp;HTML…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Stamp&amp;a…</translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation>Salva il rapporto di assistenza come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation>Salva il rapporto di assistenza come HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation>Stampa il rapporto di assistenza</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>Non è stato possibile stampare il rapporto</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>La lingua del programma</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>Lingua del &amp;rapporto:</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Lingua del rapporto</translation>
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
        <translation>I valori riportati dal controller; un campo modificato nella finestra ma non scritto è elencato a parte.</translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation>I valori mostrati dalle pagine della finestra; nessun controller è connesso.</translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation>Prima: i valori del controller al primo “Leggi flash” di questa connessione, %1.</translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation>ancora nessun “Leggi flash” in questa connessione.</translation>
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
        <translation>Backup</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation>Differenze rispetto alle pagine</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation>Spazio spunta o toglie la spunta a un campo; “Applica selezionati” porta i valori spuntati del backup nelle pagine senza inviarli.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Applica selezionati</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation>&amp;Differenze rispetto alle pagine:</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation>&amp;Differenze rispetto alle pagine: nessuna, il backup contiene i loro valori.</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation>&amp;Differenze rispetto alle pagine, %1 (quelle spuntate sono applicate da “Applica selezionati”):</translation>
    </message>
    <message>
        <source>one field</source>
        <translation>un campo</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 campi</translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation>Non è stato ancora fatto alcun backup. Ogni “Leggi flash” completato ne lascia uno.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Backup, i più recenti prima:</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation>&amp;Scrivi selezionati</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Rivedi modifiche</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation>Campi il cui valore differisce da quanto riportato per ultimo dal controller. Le modifiche spuntate vengono scritte; le altre restano nelle pagine, segnate.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation>Per pagina, ogni campo modificato con il valore del controller e quello nuovo; Spazio spunta o toglie la spunta a una riga o a un&apos;intera pagina.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nuovo valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation>Avanzamento di “Scrivi selezionati”</translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation>Scrive le modifiche spuntate, pagina per pagina, e le rilegge</translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation>Nessuna modifica: le pagine mostrano quanto riportato dal controller.</translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>written</source>
        <translation>scritto</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>non scritto</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>rilettura</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>scritto e verificato</translation>
    </message>
    <message>
        <source>did not take</source>
        <translation>non accettato</translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>&amp;Rivedi modifiche…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation>La revisione è stata chiusa.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>La porta è stata chiusa.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation>La porta non c&apos;è più: il dispositivo è stato scollegato o chiuso.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation>Ferma prima “Lettura continua”: le sue richieste si incrocerebbero con le scritture.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Non è stato inviato nulla.</translation>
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
        <translation>Bici:</translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation>&amp;Bici:</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n campione fuori dalla fascia della tensione di errore da %1 a %2 mV, il primo %3 mV</numerusform>
            <numerusform>%n campioni fuori dalla fascia della tensione di errore da %1 a %2 mV, il primo %3 mV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n campione fuori dalla fascia della tensione di errore da %1 a %2 mV, il primo %3 mV</numerusform>
            <numerusform>%n campioni fuori dalla fascia della tensione di errore da %1 a %2 mV, il primo %3 mV</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>il picco %1 mV è %2 mV sopra la media a riposo %3 mV; aumento minimo %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>il picco %1 mV è %2 mV sotto la media a riposo %3 mV; aumento minimo %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>il picco %1 mV è %2 mV sopra la tensione di base %3 mV (riposo non misurato); aumento minimo %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>il picco %1 mV è %2 mV sotto la tensione di base %3 mV (riposo non misurato); aumento minimo %4 mV</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation>
            <numerusform>%n impulso contato in %1 s</numerusform>
            <numerusform>%n impulsi contati in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation>
            <numerusform>%n impulso contato in %1 s</numerusform>
            <numerusform>%n impulsi contati in %1 s</numerusform>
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
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Rapporto di assistenza: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>non è stato possibile disegnare il PDF</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapporto di assistenza</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation>Tecnico:</translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation>Lavoro o bici:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Velocità di linea</translation>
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
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation>Modificato in questa assistenza</translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation>Niente con cui confrontare: %1</translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation>Nessun campo modificato.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation>Modificato, non scritto nel controller</translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation>Questi valori sono stati modificati nella finestra ma non scritti: il controller contiene ancora i primi.</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Non scritto</translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation>1 campione dalle %1 alle %2 (%3 s)</translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation>%1 campioni dalle %2 alle %3 (%4 s)</translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation>Sensore di coppia</translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation>Letture del sensore di coppia nel tempo</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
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
        <translation>%1, “%2”: %3 km/h supera i %4 km/h consentiti dalla classe di bici %5.</translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation>Scrivere comunque?</translation>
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
        <translation>Tensione di coppia (mV)</translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation>Segnali di velocità (numero)</translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation>Livello, tempo alto e basso (ms)</translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation>Grafico della coppia</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Ora (hh:mm:ss)</translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation>Nessun campione negli ultimi %1 s.</translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation>1 campione negli ultimi %1 s, alle %2</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation>%1 campioni negli ultimi %2 s, dalle %3 alle %4</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 da %2 a %3</translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation>1 interruzione</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 interruzioni</translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation>1 campione</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 campioni</translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Grafico della coppia</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visualizzato</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Registra…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation>Nessuna registrazione.</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation>Impossibile scrivere %1: %2. Registrazione fermata; il file contiene %3.</translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation>Registrazione in %1: %2.</translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation>Registrazione salvata in %2: %1.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation>Registra i campioni di coppia</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Salva l&apos;immagine del grafico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>now</source>
        <translation>attuale</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>max</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Attuale</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation>%1 campione negli ultimi %2 s</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation>%1 campioni negli ultimi %2 s</translation>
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
        <translation>Non è stato possibile avviare un browser web per aprire %1</translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation>nessuna porta seriale trovata; indicane una con --port</translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation>più di una porta seriale; scegline una con --port: %1</translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation>%1; la porta è tenuta da %2</translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation>%1non verificato rispetto alla corrente massima del controller: %2</translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation>il controller ha rifiutato %1%2</translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation>campione saltato: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>interrotto da un segnale</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>apertura di %1</translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation>richiesta di cambio velocità a %1 bit/s</translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation>risposta di identità danneggiata: %1</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation>nessun controller ha risposto (richiesta di cambio velocità a %1 bit/s)</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation>nessun controller ha risposto (richiesta di cambio velocità a %1 bit/s, due cicli)</translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation>la lettura di %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lettura di %1</translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation>la lettura della coppia</translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation>la scrittura di %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>scrittura di %1</translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation>risposta danneggiata a %1 (%2); richiedo di nuovo</translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation>nessuna risposta a %1 entro %2 ms</translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation>risposta danneggiata a %1, due volte: %2</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>la porta è scomparsa</translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation>accettato fino a %1</translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation>accettato da %1 a %2</translation>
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
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation>il file indica %1</translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation>il controller contiene %1</translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation>Il file indica %1.</translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation>Il controller contiene %1.</translation>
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
        <translation>Storico</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation>riferimento, modello o data (2026-12)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation>&amp;Bici:</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Ultima visita</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation>&amp;Visite:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>Scritture</translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation>Seleziona due visite (Ctrl+clic o Maiusc+frecce) per confrontarle</translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation>Cosa è stato &amp;fatto:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation>Confron&amp;to:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Meno recente</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Più recente</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Conf&amp;ronta</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Applica selezionati</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere lo storico: %1</translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation>(nessun riferimento)</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importato)</translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation>%1 %2 (hardware %3, firmware %4) su %5 a %6 bit/s, %7</translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation>Seleziona una visita da confrontare con le pagine, o due visite da confrontare.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation>Le due contengono gli stessi valori.</translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation>%1 campi differiscono; “Applica selezionati” porta i valori spuntati di %2 nelle pagine.</translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation>%1 valori portati nelle pagine; non è stato inviato nulla. “Rivedi modifiche” o “Scrivi” di una pagina li invia.</translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation>%1: %2 valori letti</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accettato</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation>rifiutato a %1</translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation>Scrittura %1: %2</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Rapporto %1</translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation>Registrazione della coppia %1: %2 s, min %3, max %4, media %5</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>written</source>
        <translation>scritto</translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation>scritto, riletto %1</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>scritto e verificato</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(non letto)</translation>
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
        <translation>Questo &amp;computer</translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation>&amp;Server dell&apos;officina</translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation>Server dell&apos;officina</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Prova co&amp;nnessione</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Tecnico:</translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation>Tenere lo storico di assistenza su:</translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation>Un file SQLite nella tua cartella dati: %1</translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation>Un database PostgreSQL condiviso da tutte le postazioni dell&apos;officina</translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation>il socket locale</translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation>predefinita (5432)</translation>
    </message>
    <message>
        <source>your login name</source>
        <translation>il tuo nome di accesso</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>La password non viene conservata qui: la fornisce il file delle password di PostgreSQL (~/.pgpass) o il suo file di servizio.</translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation>Storico di assiste&amp;nza</translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation>AMBREL_HISTORY è impostato (%1): viene usato al posto di questa impostazione.</translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation>Il server dell&apos;officina ha bisogno del nome del suo database.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation>Connesso: %1 è pronto (versione dello schema %2).</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation>S&amp;torico…</translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation>numero di telaio o lavoro</translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation>Il riferimento della bici (numero di telaio, lavoro o riferimento del cliente) con cui questa visita è conservata nello storico di assistenza</translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation>Storico non registrato: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation>Storico: i backup non sono stati importati tutti: %1</translation>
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
        <translation>Verifica la porta, il suo driver e i permessi, e la risposta del controller</translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation>Registrazione della coppia in %1</translation>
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
        <translation>leggi prima questa pagina</translation>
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
        <translation>Storico non registrato: %1</translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation>Un record conservato di tipo sconosciuto (%1) viene saltato.</translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation>Storico: %n record conservato su questo computer finché il server dell&apos;officina non risponde.</translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation>Storico: %n record conservati su questo computer finché il server dell&apos;officina non risponde.</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation>Nessun file di storico impostato.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation>Lo storico %1 non è utilizzabile: non è possibile creare la sua cartella.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation>Lo storico %1 non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation>Il server dello storico %1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation>Lo storico %1 è stato scritto da un Ambrel più recente (versione dello schema %2; questo conosce la %3): viene aperto in sola lettura.</translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation>non esiste la visita %1</translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation>Il riferimento di una bici non può essere vuoto.</translation>
    </message>
</context>
</TS>
