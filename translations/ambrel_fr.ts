<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Continuous Get</source>
        <translation>Lecture continue</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Lire la flash</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Écrire la flash</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>0 - 5 Kg:</source>
        <translation>0 - 5 kg :</translation>
    </message>
    <message>
        <source>0 Speed Boost Time</source>
        <translation>Temps d&apos;impulsion depuis 0</translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation>Temps d&apos;impulsion depuis 0 :</translation>
    </message>
    <message>
        <source>10 - 15 Kg:</source>
        <translation>10 - 15 kg :</translation>
    </message>
    <message>
        <source>15 - 20 Kg:</source>
        <translation>15 - 20 kg :</translation>
    </message>
    <message>
        <source>20 - 30 Kg:</source>
        <translation>20 - 30 kg :</translation>
    </message>
    <message>
        <source>30 - 40 Kg:</source>
        <translation>30 - 40 kg :</translation>
    </message>
    <message>
        <source>40 - 50 Kg:</source>
        <translation>40 - 50 kg :</translation>
    </message>
    <message>
        <source>5 - 10 Kg:</source>
        <translation>5 - 10 kg :</translation>
    </message>
    <message>
        <source>50 - 60 Kg:</source>
        <translation>50 - 60 kg :</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Assit0 Limit Current</source>
        <translation>Niveau0 Limite de courant</translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation>Niveau0 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation>Niveau0 :</translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation>Niveau0 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation>Niveau0 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation>Niveau1 Limite de courant</translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation>Niveau1 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation>Niveau1 :</translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation>Niveau1 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation>Niveau1 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation>Niveau2 Limite de courant</translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation>Niveau2 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation>Niveau2 :</translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation>Niveau2 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation>Niveau2 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation>Niveau3 Limite de courant</translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation>Niveau3 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation>Niveau3 :</translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation>Niveau3 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation>Niveau3 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation>Niveau4 Limite de courant</translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation>Niveau4 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation>Niveau4 :</translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation>Niveau4 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation>Niveau4 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation>Niveau5 Limite de courant</translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation>Niveau5 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation>Niveau5 :</translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation>Niveau5 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation>Niveau5 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation>Niveau6 Limite de courant</translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation>Niveau6 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation>Niveau6 :</translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation>Niveau6 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation>Niveau6 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation>Niveau7 Limite de courant</translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation>Niveau7 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation>Niveau7 :</translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation>Niveau7 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation>Niveau7 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation>Niveau8 Limite de courant</translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation>Niveau8 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation>Niveau8 :</translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation>Niveau8 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation>Niveau8 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation>Niveau9 Limite de courant</translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation>Niveau9 Limite de vitesse</translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation>Niveau9 :</translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation>Niveau9 : Limite de courant(%)</translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation>Niveau9 : Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Tension de base</translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation>Tension de base :</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation>Décroissance du courant Spd0</translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation>Décroissance du courant Spd100</translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation>Décroissance du courant Spd20</translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation>Décroissance du courant Spd40</translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation>Décroissance du courant Spd60</translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation>Décroissance du courant Spd80</translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation>Décroissance du courant :</translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation>Décroissance du courant : Spd0</translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation>Décroissance du courant : Spd100</translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation>Décroissance du courant : Spd20</translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation>Décroissance du courant : Spd40</translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation>Décroissance du courant : Spd60</translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation>Décroissance du courant : Spd80</translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation>Décroissance du courant</translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation>Décroissance du courant(1-8) :</translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation>Décroissance du courant(1-8) : </translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation>Delta de tension 0 - 5 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation>Delta de tension 10 - 15 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation>Delta de tension 15 - 20 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation>Delta de tension 20 - 30 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation>Delta de tension 30 - 40 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation>Delta de tension 40 - 50 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation>Delta de tension 5 - 10 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation>Delta de tension 50 - 60 kg</translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation>Niveau désigné</translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation>Niveau désigné :</translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation>Niveau désigné : </translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation>Niveau désigné</translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation>Niveau désigné :</translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation>Niveau désigné : </translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation>Tension de fin</translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation>Tension de fin(x100mV) :</translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation>Tension de fin(x100mV) : </translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation>Tension d&apos;erreur Max</translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation>Tension d&apos;erreur Min</translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation>Tension d&apos;erreur :</translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation>Tension d&apos;erreur : Max</translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation>Tension d&apos;erreur : Min</translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation>Plein Spd0</translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation>Plein Spd100</translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation>Plein Spd20</translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation>Plein Spd40</translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation>Plein Spd60</translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation>Plein Spd80</translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation>Plein(kg) :</translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation>Plein(kg) : Spd0</translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation>Plein(kg) : Spd100</translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation>Plein(kg) : Spd20</translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation>Plein(kg) : Spd40</translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation>Plein(kg) : Spd60</translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation>Plein(kg) : Spd80</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>De combien les pédales tournent avant que l&apos;assistance au couple ne commence, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation>La douceur avec laquelle le moteur démarre en assistance au pédalage, en mode 1 à 8. Ce que fait chaque mode, et quel bout est le plus doux, dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Combien de temps après l&apos;arrêt des signaux du pédalier le contrôleur arrête l&apos;assistance au pédalage, en unités de 10 ms (255 vaut 2,55 s).</translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Combien de temps le courant d&apos;assistance met à s&apos;éteindre quand l&apos;assistance au pédalage s&apos;arrête, en unités de 10 ms (255 vaut 2,55 s).</translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Combien de temps le contrôleur renforce le moteur au démarrage à l&apos;arrêt, en unités de 10 ms (255 vaut 2,55 s).</translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation>Combien de signaux du capteur de pédalier le contrôleur compte avant que l&apos;assistance au pédalage ne commence, c&apos;est-à-dire de combien les pédales tournent d&apos;abord.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 0 à 5 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 10 à 15 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 15 à 20 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 20 à 30 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 30 à 40 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 40 à 50 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 5 à 10 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>De combien la tension du capteur de couple monte pour une charge sur les pédales de 50 à 60 kg, en millivolts. Avec les sept autres, elle décrit la courbe du capteur de 0 à 60 kg.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation>Comment le courant d&apos;assistance décroît, en niveau de 1 à 8. Ce que signifie chaque niveau dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation>Courant de maintien</translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation>Courant de maintien(%)</translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation>Courant de maintien Spd0</translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation>Courant de maintien Spd100</translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation>Courant de maintien Spd20</translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation>Courant de maintien Spd40</translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation>Courant de maintien Spd60</translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation>Courant de maintien Spd80</translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation>Courant de maintien(%) :</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation>Courant de maintien(%) : Spd0</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation>Courant de maintien(%) : Spd100</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation>Courant de maintien(%) : Spd20</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation>Courant de maintien(%) : Spd40</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation>Courant de maintien(%) : Spd60</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation>Courant de maintien(%) : Spd80</translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation>Limite de courant(%)</translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation>Limite de vitesse(%)</translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation>Limitation de courant</translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation>Limitation de courant(A) :</translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation>Protection sous-tension</translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation>Protection sous-tension(V) :</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation>CourantMax Spd0</translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation>CourantMax Spd100</translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation>CourantMax Spd20</translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation>CourantMax Spd40</translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation>CourantMax Spd60</translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation>CourantMax Spd80</translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation>CourantMax(%) :</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation>CourantMax(%) : Spd0</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation>CourantMax(%) : Spd100</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation>CourantMax(%) : Spd20</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation>CourantMax(%) : Spd40</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation>CourantMax(%) : Spd60</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation>CourantMax(%) : Spd80</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation>CourantMin Spd0</translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation>CourantMin Spd100</translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation>CourantMin Spd20</translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation>CourantMin Spd40</translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation>CourantMin Spd60</translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation>CourantMin Spd80</translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation>CourantMin(%) :</translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation>CourantMin(%) : Spd0</translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation>CourantMin(%) : Spd100</translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation>CourantMin(%) : Spd20</translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation>CourantMin(%) : Spd40</translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation>CourantMin(%) : Spd60</translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation>CourantMin(%) : Spd80</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Mode : </translation>
    </message>
    <message>
        <source>Pedal Assist</source>
        <translation>Assistance au pédalage</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation>Capteur de pédalier</translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation>Capteur de pédalier :</translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation>Capteur de pédalier : </translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation>Lire la base</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Lire la flash</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation>Lire l&apos;assistance au pédalage</translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation>Lire la poignée d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation>Lire le couple</translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation>Lire le capteur de couple</translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation>Retour Spd0</translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation>Retour Spd100</translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation>Retour Spd20</translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation>Retour Spd40</translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation>Retour Spd60</translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation>Retour Spd80</translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation>Retour(kg) :</translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation>Retour(kg) : Spd0</translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation>Retour(kg) : Spd100</translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation>Retour(kg) : Spd20</translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation>Retour(kg) : Spd40</translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation>Retour(kg) : Spd60</translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation>Retour(kg) : Spd80</translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation>Démarrage progressif</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation>Démarrage progressif(1-8) :</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation>Démarrage progressif(1-8) : </translation>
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
        <translation>Signaux de vitesse</translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation>Signaux de vitesse :</translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation>Signaux de vitesse : </translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation>Vitesse maximale :</translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation>Vitesse maximale : </translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation>Modèle de capteur de vitesse</translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation>Modèle de capteur de vitesse :</translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation>Modèle de capteur de vitesse : </translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation>Angle de départ Spd0</translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation>Angle de départ Spd100</translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation>Angle de départ Spd20</translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation>Angle de départ Spd40</translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation>Angle de départ Spd60</translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation>Angle de départ Spd80</translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation>Angle de départ :</translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation>Angle de départ : Spd0</translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation>Angle de départ : Spd100</translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation>Angle de départ : Spd20</translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation>Angle de départ : Spd40</translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation>Angle de départ : Spd60</translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation>Angle de départ : Spd80</translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation>Courant de démarrage</translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation>Courant de démarrage(%) :</translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation>Courant de démarrage(%) : </translation>
    </message>
    <message>
        <source>Start Spd0</source>
        <translation>Début Spd0</translation>
    </message>
    <message>
        <source>Start Spd100</source>
        <translation>Début Spd100</translation>
    </message>
    <message>
        <source>Start Spd20</source>
        <translation>Début Spd20</translation>
    </message>
    <message>
        <source>Start Spd40</source>
        <translation>Début Spd40</translation>
    </message>
    <message>
        <source>Start Spd60</source>
        <translation>Début Spd60</translation>
    </message>
    <message>
        <source>Start Spd80</source>
        <translation>Début Spd80</translation>
    </message>
    <message>
        <source>Start Voltage</source>
        <translation>Tension de début</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation>Tension de début(x100mv) :</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation>Tension de début(x100mv) : </translation>
    </message>
    <message>
        <source>Start(Kg):</source>
        <translation>Début(kg) :</translation>
    </message>
    <message>
        <source>Start(Kg): Spd0</source>
        <translation>Début(kg) : Spd0</translation>
    </message>
    <message>
        <source>Start(Kg): Spd100</source>
        <translation>Début(kg) : Spd100</translation>
    </message>
    <message>
        <source>Start(Kg): Spd20</source>
        <translation>Début(kg) : Spd20</translation>
    </message>
    <message>
        <source>Start(Kg): Spd40</source>
        <translation>Début(kg) : Spd40</translation>
    </message>
    <message>
        <source>Start(Kg): Spd60</source>
        <translation>Début(kg) : Spd60</translation>
    </message>
    <message>
        <source>Start(Kg): Spd80</source>
        <translation>Début(kg) : Spd80</translation>
    </message>
    <message>
        <source>Startup Dgree</source>
        <translation>Signaux de démarrage</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation>Signaux de démarrage(nbre de signaux) :</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation>Signaux de démarrage(nbre de signaux) : </translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation>Temps de décroissance</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation>Temps de décroissance(x10ms) :</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation>Temps de décroissance(x10ms) : </translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Le niveau d&apos;assistance utilisé en assistance au pédalage : un niveau fixe de 0 à 9, ou By Display&apos;s Command pour suivre le niveau choisi sur l&apos;écran.</translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>Le niveau d&apos;assistance utilisé avec l&apos;accélérateur : un niveau fixe de 0 à 9, ou By Display&apos;s Command pour suivre le niveau choisi sur l&apos;écran.</translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation>La tension de batterie à laquelle la protection sous-tension du contrôleur agit ; ce qu&apos;elle fait alors au moteur dépend du micrologiciel du contrôleur. La liste propose les tensions qui conviennent à la tension nominale que le contrôleur signale à la connexion ; un nombre saisi est envoyé tel quel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant maintenu sous assistance au couple, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 0, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 1, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 2, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 3, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 4, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 5, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 6, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 7, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 8, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation>La limite de courant au niveau d&apos;assistance 9, en pourcentage de la limitation de courant.</translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation>La limite de courant avec laquelle le contrôleur travaille, en ampères ; les pourcentages de limite de courant des niveaux d&apos;assistance s&apos;y rapportent. Qu&apos;elle limite le courant de la batterie ou celui du moteur dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation>Le courant que le contrôleur maintient pendant l&apos;assistance au pédalage, en pourcentage ; de quel courant, et quand il s&apos;applique, dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>Le courant avec lequel le moteur démarre quand l&apos;assistance au pédalage commence, en pourcentage ; de quel courant dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>Le courant avec lequel le moteur démarre quand on ouvre l&apos;accélérateur, en pourcentage ; de quel courant dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus élevé sous assistance au couple, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tension de capteur de couple la plus haute que le contrôleur tient pour saine ; au-dessus, le capteur est considéré comme défectueux. Ce que fait alors le contrôleur dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation>Le type de capteur de pédalier monté sur le vélo, ou None. Le contrôleur lit les signaux du pédalier en conséquence.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Le courant d&apos;assistance le plus bas sous assistance au couple, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tension de capteur de couple la plus basse que le contrôleur tient pour saine ; en dessous, le capteur est considéré comme défectueux. Ce que fait alors le contrôleur dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation>Le nombre de signaux de vitesse que donne le capteur de vitesse, envoyé avec le modèle de capteur de vitesse dans un octet. La façon dont le contrôleur les compte (par tour de roue ou de moteur) dépend du capteur et du micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple atteint son plein niveau, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple revient quand la charge diminue, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd0. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd100. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd20. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd40. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd60. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La charge sur les pédales à laquelle l&apos;assistance au couple commence, dans la colonne Spd80. Les colonnes Spd0 à Spd100 le règlent pour six vitesses ; la façon dont le contrôleur les utilise dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation>Le rapport de la vitesse angulaire des pédales à celle de la roue, fois 10 (10 à 80 valent 1,0 à 8,0), ou Undeterminated. L&apos;usage qu&apos;en fait le contrôleur dépend de son micrologiciel.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 0, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 1, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 2, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 3, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 4, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 5, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 6, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 7, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 8, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>La limite de vitesse au niveau d&apos;assistance 9, en pourcentage ; de quelle vitesse, cela dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La vitesse jusqu&apos;à laquelle l&apos;assistance au pédalage aide : une limite fixe de 15 à 40 km/h, ou By Display&apos;s Command pour prendre la limite de l&apos;écran.</translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La vitesse jusqu&apos;à laquelle l&apos;accélérateur entraîne le vélo : une limite fixe de 15 à 40 km/h, ou By Display&apos;s Command pour prendre la limite de l&apos;écran.</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tension de signal de l&apos;accélérateur à laquelle le contrôleur commence à réagir, en unités de 100 mV (50 vaut 5,0 V).</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tension de signal de l&apos;accélérateur à laquelle le contrôleur donne sa pleine puissance, en unités de 100 mV (50 vaut 5,0 V).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation>La tension de sortie du capteur de couple sans charge sur les pédales, en millivolts : le zéro à partir duquel le contrôleur mesure la force sur les pédales.</translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation>Le diamètre de la roue, dont le contrôleur a besoin pour convertir les tours de roue ou de moteur en vitesse sur route. Il est transmis au contrôleur en demi-pouces ; 700C a son propre code, et un nombre saisi est envoyé doublé.</translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Poignée d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation>Délai d&apos;arrêt</translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation>Délai d&apos;arrêt(x10ms) :</translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation>Délai d&apos;arrêt(x10ms) : </translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation>Ce que règle l&apos;accélérateur : une vitesse, ou un courant.</translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation>Diamètre de roue</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation>Diamètre de roue(pouces) :</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation>Diamètre de roue(pouces) : </translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation>D&apos;où le contrôleur tire son signal de vitesse : un capteur de roue externe, un capteur dans le moteur, ou les phases du moteur. Il partage son octet avec le nombre de signaux de vitesse.</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation>Mode de fonctionnement(vit. angulaire pédale/roue*10) :</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation>Mode de fonctionnement(vit. angulaire pédale/roue*10) : </translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation>Écrire la base</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Écrire la flash</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation>Écrire l&apos;assistance au pédalage</translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation>Écrire la poignée d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation>Écrire le couple</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>ampères</translation>
    </message>
    <message>
        <source>assist level</source>
        <translation>niveau d&apos;assistance</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>kilomètres par heure</translation>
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
        <translation>millivolts</translation>
    </message>
    <message>
        <source>mode number</source>
        <translation>numéro de mode</translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation>sans unité indiquée</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation>pour cent de la limitation de courant</translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation>rapport de la vitesse angulaire pédale/roue, fois 10</translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation>signaux du capteur</translation>
    </message>
    <message>
        <source>signals</source>
        <translation>signaux</translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation>signaux de vitesse</translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation>unités de 10 ms</translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation>unités de 100 mV</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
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
        <translation>Delta de tension :</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation>Temps haut(ms) :</translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation>Temps bas(ms) :</translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation>Niveau du signal de vitesse :</translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation>Signaux de vitesse cumulés :</translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation>Tension de couple(mV) :</translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation>Un compte des signaux de vitesse que le contrôleur a reçus, tel qu&apos;il le signale ; quand le compte commence et s&apos;il reboucle dépend du micrologiciel du contrôleur.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version du matériel</translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation>Durée de la dernière phase haute du signal de vitesse, en millisecondes.</translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation>Durée de la dernière phase basse du signal de vitesse, en millisecondes.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation>Courant maximal</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation>Tension nominale</translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation>Nombre de signaux de vitesse</translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation>Temps haut du signal de vitesse</translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation>Niveau du signal de vitesse</translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation>Temps bas du signal de vitesse</translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation>La tension de batterie pour laquelle le contrôleur est conçu, telle qu&apos;il la signale. Elle détermine les tensions que propose la liste Protection sous-tension.</translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation>La version du matériel du contrôleur telle qu&apos;il la signale : majeure et mineure.</translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation>Le modèle du contrôleur tel qu&apos;il le signale : quatre caractères.</translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation>Le courant le plus élevé que le contrôleur dit supporter. Le contrôle de saisie refuse une limitation de courant au-dessus.</translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation>Le code du fabricant que le contrôleur signale à la connexion : quatre caractères.</translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation>Le niveau actuel de l&apos;entrée du signal de vitesse tel que le contrôleur le signale (un nombre sans unité indiquée).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation>La tension de sortie actuelle du capteur de couple, en millivolts ; comparez-la à la tension de base et à la tension d&apos;erreur de la page Couple pour vérifier le capteur.</translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation>La version du micrologiciel du contrôleur telle qu&apos;il la signale, en quatre parties. L&apos;effet de nombreux réglages dépend de ce micrologiciel.</translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation>Tension du capteur de couple</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>signal level</source>
        <translation>niveau de signal</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation>Nom du dossier : </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>Fichiers : </translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation>Dossiers : </translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation>Lecteurs : </translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée/sortie %1</translation>
    </message>
</context>
<context>
    <name>ClassicLoadWindow</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>ClassicSaveWindow</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>Check Connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message>
        <source>Connection check report</source>
        <translation>Rapport de vérification de la connexion</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation>Place le rapport dans le presse-papiers en texte brut, pour une demande d&apos;assistance</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation>Une ligne par vérification : OK, WARNING ou PROBLEM, le constat et le remède</translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation>Terminé : la fenêtre principale tient le port, et le contrôleur a répondu à %1 bit/s.</translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation>Terminé : la fenêtre principale tient le port ; aucun contrôleur n&apos;a encore répondu.</translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation>Terminé : le contrôleur a répondu.</translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation>Terminé : le port a un problème ; voir les lignes marquées PROBLEM.</translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation>Terminé : le port est utilisable, mais aucun contrôleur n&apos;a répondu.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckTools</name>
    <message>
        <source>Check C&amp;onnection…</source>
        <translation>&amp;Vérifier la connexion…</translation>
    </message>
</context>
<context>
    <name>ControllerInfo</name>
    <message>
        <source>Nominal Voltage: 24V</source>
        <translation>Tension nominale : 24V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 36V</source>
        <translation>Tension nominale : 36V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 48V</source>
        <translation>Tension nominale : 48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 60V</source>
        <translation>Tension nominale : 60V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-48V</source>
        <translation>Tension nominale : 24-48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-60V</source>
        <translation>Tension nominale : 24-60V</translation>
    </message>
    <message>
        <source>Manufacturer:%1</source>
        <translation>Fabricant :%1</translation>
    </message>
    <message>
        <source>Model:%1</source>
        <translation>Modèle :%1</translation>
    </message>
    <message>
        <source>Harware Ver: V%1</source>
        <translation>Vers. matériel : V%1</translation>
    </message>
    <message>
        <source>Firmware Ver: V%1</source>
        <translation>Vers. micrologiciel : V%1</translation>
    </message>
    <message>
        <source>Max.Current: %1A</source>
        <translation>Courant max. : %1A</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Harware Ver:</source>
        <translation>Vers. matériel :</translation>
    </message>
    <message>
        <source>Firmware Ver:</source>
        <translation>Vers. micrologiciel :</translation>
    </message>
    <message>
        <source>Nominal Voltage:</source>
        <translation>Tension nominale :</translation>
    </message>
    <message>
        <source>Max.Current:</source>
        <translation>Courant max. :</translation>
    </message>
</context>
<context>
    <name>DifferenceChoiceList</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation>%1, %2 pages %3, fichier %4</translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation>Espace coche ou décoche un champ ; « Appliquer la sélection » reporte les valeurs cochées du fichier dans les pages sans les envoyer.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Appliquer la sélection</translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation>Chaque champ a la valeur de %1.</translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation>Un champ diffère de %1 :</translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation>%1 champs diffèrent de %2 :</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation>%1 jusqu&apos;au courant maximal du contrôleur</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation>Accepté : %1.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation>Accepté : %1, la plage de son mot ; pas de contrôle de saisie.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation>Accepté : %1, la plage de son octet ; pas de contrôle de saisie.</translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation>Choix : %1, ou un nombre saisi. %2</translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation>Les choix suivent la tension nominale du contrôleur : %1 ; ou un nombre saisi. %2</translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation>Choix : %1, d&apos;après la tension nominale du contrôleur connecté, ou un nombre saisi. %2</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation>Choix : %1.</translation>
    </message>
</context>
<context>
    <name>FieldHelpDock</name>
    <message>
        <source>Field Help</source>
        <translation>Aide du champ</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation>Aucun champ choisi</translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation>Placez le curseur dans un champ pour lire ce qu&apos;il règle.</translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation>%1 : %2 %3 Clé de fichier %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation> Unité : %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation>« %1 » sur la page %2, clé de fichier %3.</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Unité : %1.</translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation>Contrôleur : %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
</context>
<context>
    <name>FieldHelpTools</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Revert &amp;Field</source>
        <translation>Rétablir le &amp;champ</translation>
    </message>
    <message>
        <source>Revert &amp;Page</source>
        <translation>Rétablir la &amp;page</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>&amp;Tout rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo Revert</source>
        <translation>&amp;Annuler le rétablissement</translation>
    </message>
    <message>
        <source>F&amp;ind Field…</source>
        <translation>T&amp;rouver un champ…</translation>
    </message>
    <message>
        <source>Field &amp;Help</source>
        <translation>Aide du c&amp;hamp</translation>
    </message>
    <message>
        <source>Revert to Controller &amp;Value (%1)</source>
        <translation>Rétablir la &amp;valeur du contrôleur (%1)</translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation>Rétablir la pa&amp;ge</translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation>Tout ré&amp;tablir</translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valeurs</translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation>Appliqué : %1 de %2 ; rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>&amp;Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Compare With File…</source>
        <translation>C&amp;omparer avec un fichier…</translation>
    </message>
    <message>
        <source>Recent F&amp;iles</source>
        <translation>Fichiers récen&amp;ts</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Aucun fichier récent</translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation>%1 enregistré : %2 valeurs</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Sauvegarde restaurée : %1</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Sauvegarde non enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>FindFieldBar</name>
    <message>
        <source>Find Field</source>
        <translation>Trouver un champ</translation>
    </message>
    <message>
        <source>Find field:</source>
        <translation>Trouver un champ :</translation>
    </message>
    <message>
        <source>Find field</source>
        <translation>Trouver un champ</translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation>Libellé, titre, clé ou description</translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation>Champs correspondants</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Aucun champ ne correspond</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no visits of bike %1 in the history %2</source>
        <translation>aucune visite du vélo %1 dans l’historique %2</translation>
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
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Recherche : essai à %1 bit/s</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation>Recherche : essai à %1 bit/s - pas encore de réponse : vérifiez que le contrôleur est alimenté, que l&apos;émission et la réception sont croisées dans le câblage, que c&apos;est bien le port du contrôleur et qu&apos;aucun autre programme ne tient le port</translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation>Le périphérique du port a disparu (débranché ou éteint) : appuyez sur Fermer, puis sur Connecter quand il est revenu</translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation>Lecture du capteur de couple toutes les %1 ms</translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation>Pas de réponse à %1 depuis %2 s : appuyez sur une commande pour réessayer, ou sur Fermer</translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation>En attente du contrôleur : %1 (%2)</translation>
    </message>
    <message>
        <source>Connected at %1 bit/s</source>
        <translation>Connecté à %1 bit/s</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 bit/s</source>
        <translation>Connecté à %1 à %2 bit/s</translation>
    </message>
    <message>
        <source>%1 replaced %2, which had no answer</source>
        <translation>%1 a remplacé %2, resté sans réponse</translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation>Page %1, %2 : %3</translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation>choisissez l&apos;un de ses éléments</translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation>accepte au plus %1</translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation>accepte au moins %1</translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation>accepte des nombres entiers</translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation>accepte de %1 à %2</translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation>n&apos;a pas de section [%1] : la page %1 contient les valeurs par défaut</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation>ne contient pas %1 de [%2] : ces champs contiennent les valeurs par défaut</translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation>%1 chargé : %2 valeurs</translation>
    </message>
    <message>
        <source>; it </source>
        <translation> ; il </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>prompt message</source>
        <translation>message</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 %2 is out of range; accepted 0 to %3.</source>
        <translation>%1 %2 est hors plage ; accepté de 0 à %3.</translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation>%1 rien n&apos;est sélectionné ; choisissez l&apos;un de ses éléments.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Read Flash successfully.</source>
        <translation>Flash lue avec succès.</translation>
    </message>
    <message>
        <source>Write Flash successfully.</source>
        <translation>Flash écrite avec succès.</translation>
    </message>
    <message>
        <source>Error sending!</source>
        <translation>Erreur d&apos;envoi !</translation>
    </message>
    <message>
        <source>Basic Set successfully.</source>
        <translation>Base réglé avec succès.</translation>
    </message>
    <message>
        <source>Pedal Assist Set successfully.</source>
        <translation>Assistance au pédalage réglé avec succès.</translation>
    </message>
    <message>
        <source>Read The Basic Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Base</translation>
    </message>
    <message>
        <source>Read The Controller Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Contrôleur</translation>
    </message>
    <message>
        <source>Read The Pedal Assist Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Assistance au pédalage</translation>
    </message>
    <message>
        <source>Read The Throttle Handle Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Poignée d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Read The Torque Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Couple</translation>
    </message>
    <message>
        <source>Read The Tq Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à la lecture : Couple</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Erreur de réglage : 0BootTime, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : BaseVH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : BaseVL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>Tension de base : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : CurDecayS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Décroissance du courant : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Erreur de réglage : Décroissance du courant, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV10KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV10KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV15KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV15KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV20KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV20KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV30KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV30KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV40KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV40KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV50KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV50KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV5KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV5KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV60KgH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : DeltaV60KgL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Erreur de réglage : Niveau désigné, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Erreur de réglage : Niveau désigné, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>Tension de fin : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : Tension de fin, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : ErrorVhighH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : ErrorVhighL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : ErrorVlowH Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : ErrorVlowL Voltage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>Tension d&apos;erreur Min : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : FullKgS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Courant de maintien : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Erreur de réglage : Courant de maintien, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : KeepCurS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current1, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Erreur de réglage : Limit Current2, veuillez régler à nouveau</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current3, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current4, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current6, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current7, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current8, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit Current9, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD1, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD3, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD4, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD6, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD7, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD8, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPD9, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Erreur de réglage : Limit SPDt2, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Erreur de réglage : Protection sous-tension, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Limitation de courant : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Erreur de réglage : Limitation de courant, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Erreur de réglage : Mode, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Erreur de réglage : Capteur de pédalier, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : ReturnKgS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Erreur de réglage : Démarrage progressif, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Erreur de réglage : SpdMT, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>Signaux de vitesse : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Erreur de réglage : Signaux de vitesse, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Erreur de réglage : Vitesse maximale, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Courant de démarrage : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Erreur de réglage : Courant de démarrage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Tension de début : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Erreur de réglage : Tension de début, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartDegreeS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Erreur de réglage : StartKgS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Signaux de démarrage : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Erreur de réglage : Signaux de démarrage, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Temps de décroissance : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Erreur de réglage : Temps de décroissance, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Délai d&apos;arrêt : valeur hors plage, veuillez saisir à nouveau.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Erreur de réglage : Délai d&apos;arrêt, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Erreur de réglage : Mode de fonctionnement, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Erreur de réglage : maxCurS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS0, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS10, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS15, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS20, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS25, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Erreur de réglage : minCurS5, veuillez régler à nouveau.</translation>
    </message>
    <message>
        <source>Throttle Handle Set successfully.</source>
        <translation>Poignée d&apos;accélérateur réglé avec succès.</translation>
    </message>
    <message>
        <source>Torque Set successfully.</source>
        <translation>Couple réglé avec succès.</translation>
    </message>
    <message>
        <source>Write The Basic Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à l&apos;écriture : Base</translation>
    </message>
    <message>
        <source>Write The Pedal Assist Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à l&apos;écriture : Assistance au pédalage</translation>
    </message>
    <message>
        <source>Write The Throttle Handle Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à l&apos;écriture : Poignée d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Write The Torque Info CheckSum Error</source>
        <translation>Erreur de somme de contrôle à l&apos;écriture : Couple</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>About Tq</source>
        <translation>Infos couple</translation>
    </message>
</context>
<context>
    <name>PermissionHint</name>
    <message>
        <source>You have no permission to open %1</source>
        <translation>Vous n&apos;avez pas la permission d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Service Report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation>A&amp;telier :</translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation>Le nom de l&apos;atelier, conservé pour le prochain rapport</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse :</translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation>L&apos;adresse de l&apos;atelier, conservée pour le prochain rapport</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;echnicien :</translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation>Qui a fait l&apos;intervention</translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation>&amp;Ordre ou vélo :</translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation>Le numéro d&apos;ordre ou le vélo</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation>Notes libres pour le client et les dossiers de l&apos;atelier</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation>Le rapport tel qu&apos;il sera enregistré ou imprimé</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation>Enregistrer en &amp;HTML…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimer…</translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation>Enregistrer le rapport d&apos;intervention en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation>Enregistrer le rapport d&apos;intervention en HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Fichiers HTML (*.html)</translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation>Imprimer le rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>Le rapport n&apos;a pas pu être imprimé</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>La langue du programme</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Langue du rapport :</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Langue du rapport</translation>
    </message>
</context>
<context>
    <name>ReportTools</name>
    <message>
        <source>Service Re&amp;port…</source>
        <translation>Rapport d&apos;&amp;intervention…</translation>
    </message>
    <message>
        <source>The values the controller reported; a field changed in the window but not written is listed apart.</source>
        <translation>Les valeurs que le contrôleur a signalées ; un champ modifié dans la fenêtre mais non écrit est listé à part.</translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation>Les valeurs qu&apos;affichent les pages de la fenêtre ; aucun contrôleur n&apos;est connecté.</translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation>Avant : les valeurs du contrôleur au premier « Lire la flash » de cette connexion, %1.</translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation>pas encore de « Lire la flash » dans cette connexion.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation>Différences avec les pages</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation>Espace coche ou décoche un champ ; « Appliquer la sélection » reporte les valeurs cochées de la sauvegarde dans les pages sans les envoyer.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Appliquer la sélection</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation>&amp;Différences avec les pages :</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation>&amp;Différences avec les pages : aucune, la sauvegarde contient leurs valeurs.</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation>&amp;Différences avec les pages, %1 (les cochées sont appliquées par « Appliquer la sélection ») :</translation>
    </message>
    <message>
        <source>one field</source>
        <translation>un champ</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation>Aucune sauvegarde n&apos;a encore été faite. Chaque « Lire la flash » terminé en laisse une.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sauvegardes, les plus récentes d&apos;abord :</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation>&amp;Écrire la sélection</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Passer en revue les modifications</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation>Les champs dont la valeur diffère de ce que le contrôleur a signalé en dernier. Les modifications cochées sont écrites ; les autres restent dans les pages, marquées.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation>Par page, chaque champ modifié avec la valeur du contrôleur et la nouvelle ; Espace coche ou décoche une ligne ou une page entière.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation>Progression de « Écrire la sélection »</translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation>Écrit les modifications cochées, page par page, et les relit</translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation>Aucune modification : les pages montrent ce que le contrôleur a signalé.</translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrit</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>non écrit</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>relecture</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>écrit et vérifié</translation>
    </message>
    <message>
        <source>did not take</source>
        <translation>non pris en compte</translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>&amp;Passer en revue les modifications…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation>La revue a été fermée.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Le port a été fermé.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation>Le port a disparu : le périphérique a été débranché ou fermé.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation>Arrêtez d&apos;abord « Lecture continue » : ses requêtes croiseraient les écritures.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Bandrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Controller Info</source>
        <translation>Infos contrôleur</translation>
    </message>
    <message>
        <source>Bike:</source>
        <translation>Vélo :</translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation>&amp;Vélo :</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n mesure hors de la plage de tension d&apos;erreur %1 à %2 mV, la première %3 mV</numerusform>
            <numerusform>%n mesures hors de la plage de tension d&apos;erreur %1 à %2 mV, la première %3 mV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n mesure hors de la plage de tension d&apos;erreur %1 à %2 mV, la première %3 mV</numerusform>
            <numerusform>%n mesures hors de la plage de tension d&apos;erreur %1 à %2 mV, la première %3 mV</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>le pic %1 mV est %2 mV au-dessus de la moyenne au repos %3 mV ; montée minimale %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>le pic %1 mV est %2 mV en dessous de la moyenne au repos %3 mV ; montée minimale %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>le pic %1 mV est %2 mV au-dessus de la tension de base %3 mV (repos non mesuré) ; montée minimale %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>le pic %1 mV est %2 mV en dessous de la tension de base %3 mV (repos non mesuré) ; montée minimale %4 mV</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation>
            <numerusform>%n impulsion comptée en %1 s</numerusform>
            <numerusform>%n impulsions comptées en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation>
            <numerusform>%n impulsion comptée en %1 s</numerusform>
            <numerusform>%n impulsions comptées en %1 s</numerusform>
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
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Rapport d&apos;intervention : %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation>Technicien :</translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation>Ordre ou vélo :</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Débit de la ligne</translation>
    </message>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation>Modifié lors de cette intervention</translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation>Rien à comparer : %1</translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation>Aucun champ modifié.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation>Modifié, non écrit dans le contrôleur</translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation>Ces valeurs ont été modifiées dans la fenêtre mais non écrites : le contrôleur contient toujours les premières.</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Non écrit</translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation>1 mesure de %1 à %2 (%3 s)</translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation>%1 mesures de %2 à %3 (%4 s)</translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation>Capteur de couple</translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation>Lectures du capteur de couple dans le temps</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1 %2, hardware V%3, firmware V%4</source>
        <translation>%1 %2, matériel V%3, micrologiciel V%4</translation>
    </message>
</context>
<context>
    <name>SpeedLimitQuestion</name>
    <message>
        <source>%1, &quot;%2&quot;: %3 km/h is above the %4 km/h that the bike class %5 allows.</source>
        <translation>%1, « %2 » : %3 km/h dépasse les %4 km/h que permet la classe de vélo %5.</translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation>Écrire quand même ?</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
</context>
<context>
    <name>TorqueChart</name>
    <message>
        <source>Torque voltage (mV)</source>
        <translation>Tension de couple (mV)</translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation>Signaux de vitesse (nombre)</translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation>Niveau, temps haut et bas (ms)</translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation>Graphique du couple</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Heure (hh:mm:ss)</translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation>Aucune mesure dans les dernières %1 s.</translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation>1 mesure dans les dernières %1 s, à %2</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation>%1 mesures dans les dernières %2 s, de %3 à %4</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation>1 interruption</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 interruptions</translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation>1 mesure</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 mesures</translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Graphique du couple</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation>Pas d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation>Impossible d&apos;écrire %1 : %2. Enregistrement arrêté ; le fichier contient %3.</translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation>Enregistrement dans %1 : %2.</translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation>Enregistré dans %2 : %1.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2.</translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation>Enregistrer les mesures de couple</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Enregistrer l&apos;image du graphique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>now</source>
        <translation>actuel</translation>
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
        <translation>moyenne</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation>%1 mesure dans les dernières %2 s</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation>%1 mesures dans les dernières %2 s</translation>
    </message>
</context>
<context>
    <name>TorqueTools</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Torque &amp;Chart…</source>
        <translation>&amp;Graphique du couple…</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1</translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation>aucun port série trouvé ; indiquez-en un avec --port</translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation>plus d&apos;un port série ; choisissez-en un avec --port : %1</translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation>%1 ; le port est tenu par %2</translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation>%1non vérifié par rapport au courant maximal du contrôleur : %2</translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation>le contrôleur a refusé %1%2</translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation>mesure ignorée : %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>arrêté par un signal</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>ouverture de %1</translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation>demande de changement de débit à %1 bit/s</translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation>réponse d&apos;identité endommagée : %1</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation>aucun contrôleur n&apos;a répondu (demande de changement de débit à %1 bit/s)</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation>aucun contrôleur n&apos;a répondu (demande de changement de débit à %1 bit/s, deux cycles)</translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation>la lecture de %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lecture de %1</translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation>la lecture du couple</translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation>l&apos;écriture de %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>écriture de %1</translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation>réponse endommagée à %1 (%2) ; nouvelle demande</translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation>pas de réponse à %1 en %2 ms</translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation>réponse endommagée à %1, deux fois : %2</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>le port a disparu</translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation>accepté jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation>accepté de %1 à %2</translation>
    </message>
    <message>
        <source>%1, %2 </source>
        <translation>%1, %2 </translation>
    </message>
    <message>
        <source>%1, %2: </source>
        <translation>%1, %2 : </translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation>le fichier donne %1</translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation>le contrôleur contient %1</translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation>Le fichier donne %1.</translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation>Le contrôleur contient %1.</translation>
    </message>
</context>
<context>
    <name>ambrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation>référence, modèle ou date (2026-12)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation>&amp;Vélos :</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Dernière visite</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visites</translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation>V&amp;isites :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation>Sélectionnez deux visites (Ctrl+clic ou Maj+flèches) pour les comparer</translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation>Ce qui a été &amp;fait :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation>Co&amp;mparaison :</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Plus ancienne</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Plus récente</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Appliquer la sélection</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation>(sans référence)</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importé)</translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation>%1 %2 (matériel %3, micrologiciel %4) sur %5 à %6 bit/s, %7</translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation>Sélectionnez une visite à comparer avec les pages, ou deux visites à comparer.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation>Les deux contiennent les mêmes valeurs.</translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation>%1 champs diffèrent ; « Appliquer la sélection » reporte les valeurs cochées de %2 dans les pages.</translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation>%1 valeurs reportées dans les pages ; rien n&apos;a été envoyé. « Passer en revue les modifications » ou « Écrire » d&apos;une page les envoie.</translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation>%1 : %2 valeurs lues</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation>refusé à %1</translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation>Écriture %1 : %2</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation>Enregistrement du couple %1 : %2 s, min %3, max %4, moyenne %5</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrit</translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation>écrit, relu %1</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>écrit et vérifié</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(non lu)</translation>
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
        <translation>Cet &amp;ordinateur</translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation>&amp;Serveur de l&apos;atelier</translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation>Serveur de l&apos;atelier</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Tester la co&amp;nnexion</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;echnicien :</translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation>Tenir l&apos;historique d&apos;entretien sur :</translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation>Un fichier SQLite dans votre dossier de données : %1</translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation>Une base PostgreSQL que partagent tous les postes de l&apos;atelier</translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation>le socket local</translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation>par défaut (5432)</translation>
    </message>
    <message>
        <source>your login name</source>
        <translation>votre nom de connexion</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>Le mot de passe n&apos;est pas conservé ici : le fichier de mots de passe de PostgreSQL (~/.pgpass) ou son fichier de service le fournit.</translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation>&amp;Historique d&apos;entretien</translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation>AMBREL_HISTORY est défini (%1) : il est utilisé à la place de ce réglage.</translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation>Le serveur de l&apos;atelier a besoin du nom de sa base de données.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation>Connecté : %1 est prêt (version de schéma %2).</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation>numéro de cadre ou ordre</translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation>La référence du vélo (numéro de cadre, ordre ou référence client) sous laquelle cette visite est gardée dans l&apos;historique d&apos;entretien</translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation>Historique non enregistré : %1</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation>Historique : les sauvegardes n&apos;ont pas toutes été importées : %1</translation>
    </message>
</context>
<context>
    <name>ambrel::LanguagePreferencesPage</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>La&amp;ngue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The programs speak the chosen language from their next start.</source>
        <translation>Les programmes parlent la langue choisie dès leur prochain démarrage.</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>ambrel::LinkStatusBar</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Check Connection…</source>
        <translation>Vérifier la connexion…</translation>
    </message>
    <message>
        <source>Checks the port, its driver and permissions, and the controller&apos;s answer</source>
        <translation>Vérifie le port, son pilote et ses droits, et la réponse du contrôleur</translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation>Enregistrement du couple dans %1</translation>
    </message>
    <message>
        <source>Link status: %1</source>
        <translation>État de la liaison : %1</translation>
    </message>
</context>
<context>
    <name>ambrel::MainWindow</name>
    <message>
        <source>Controller System</source>
        <translation>Système du contrôleur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesTools</name>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Préférence&amp;s…</translation>
    </message>
</context>
<context>
    <name>ambrel::ReviewDialog</name>
    <message>
        <source>read this page first</source>
        <translation>lisez d&apos;abord cette page</translation>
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
        <translation type="unfinished">%1 : %2</translation>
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
        <translation>Historique non enregistré : %1</translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation>Un enregistrement gardé d&apos;un type inconnu (%1) est ignoré.</translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation>Historique : %n enregistrement gardé sur cet ordinateur jusqu&apos;à ce que le serveur de l&apos;atelier réponde.</translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation>Historique : %n enregistrements gardés sur cet ordinateur jusqu&apos;à ce que le serveur de l&apos;atelier réponde.</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation>Aucun fichier d&apos;historique n&apos;est défini.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation>L&apos;historique %1 est inutilisable : son dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation>L&apos;historique %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation>Le serveur d&apos;historique %1 est injoignable : %2</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation>L&apos;historique %1 a été écrit par un Ambrel plus récent (version de schéma %2 ; celui-ci connaît %3) : il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation>il n&apos;y a pas de visite %1</translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation>La référence d&apos;un vélo ne peut pas être vide.</translation>
    </message>
</context>
</TS>
