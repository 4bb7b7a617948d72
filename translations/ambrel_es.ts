<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Continuous Get</source>
        <translation>Lectura continua</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Leer flash</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Escribir flash</translation>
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
        <translation>Tiempo de impulso desde 0</translation>
    </message>
    <message>
        <source>0 Speed Boost Time:</source>
        <translation>Tiempo de impulso desde 0:</translation>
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
        <translation>Nivel0 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit0 Limit Spd</source>
        <translation>Nivel0 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit0:</source>
        <translation>Nivel0:</translation>
    </message>
    <message>
        <source>Assit0: Limit Current(%)</source>
        <translation>Nivel0: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit0: Limit Spd(%)</source>
        <translation>Nivel0: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit1 Limit Current</source>
        <translation>Nivel1 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit1 Limit Spd</source>
        <translation>Nivel1 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit1:</source>
        <translation>Nivel1:</translation>
    </message>
    <message>
        <source>Assit1: Limit Current(%)</source>
        <translation>Nivel1: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit1: Limit Spd(%)</source>
        <translation>Nivel1: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit2 Limit Current</source>
        <translation>Nivel2 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit2 Limit Spd</source>
        <translation>Nivel2 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit2:</source>
        <translation>Nivel2:</translation>
    </message>
    <message>
        <source>Assit2: Limit Current(%)</source>
        <translation>Nivel2: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit2: Limit Spd(%)</source>
        <translation>Nivel2: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit3 Limit Current</source>
        <translation>Nivel3 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit3 Limit Spd</source>
        <translation>Nivel3 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit3:</source>
        <translation>Nivel3:</translation>
    </message>
    <message>
        <source>Assit3: Limit Current(%)</source>
        <translation>Nivel3: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit3: Limit Spd(%)</source>
        <translation>Nivel3: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit4 Limit Current</source>
        <translation>Nivel4 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit4 Limit Spd</source>
        <translation>Nivel4 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit4:</source>
        <translation>Nivel4:</translation>
    </message>
    <message>
        <source>Assit4: Limit Current(%)</source>
        <translation>Nivel4: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit4: Limit Spd(%)</source>
        <translation>Nivel4: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit5 Limit Current</source>
        <translation>Nivel5 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit5 Limit Spd</source>
        <translation>Nivel5 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit5:</source>
        <translation>Nivel5:</translation>
    </message>
    <message>
        <source>Assit5: Limit Current(%)</source>
        <translation>Nivel5: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit5: Limit Spd(%)</source>
        <translation>Nivel5: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit6 Limit Current</source>
        <translation>Nivel6 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit6 Limit Spd</source>
        <translation>Nivel6 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit6:</source>
        <translation>Nivel6:</translation>
    </message>
    <message>
        <source>Assit6: Limit Current(%)</source>
        <translation>Nivel6: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit6: Limit Spd(%)</source>
        <translation>Nivel6: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit7 Limit Current</source>
        <translation>Nivel7 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit7 Limit Spd</source>
        <translation>Nivel7 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit7:</source>
        <translation>Nivel7:</translation>
    </message>
    <message>
        <source>Assit7: Limit Current(%)</source>
        <translation>Nivel7: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit7: Limit Spd(%)</source>
        <translation>Nivel7: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit8 Limit Current</source>
        <translation>Nivel8 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit8 Limit Spd</source>
        <translation>Nivel8 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit8:</source>
        <translation>Nivel8:</translation>
    </message>
    <message>
        <source>Assit8: Limit Current(%)</source>
        <translation>Nivel8: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit8: Limit Spd(%)</source>
        <translation>Nivel8: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Assit9 Limit Current</source>
        <translation>Nivel9 Límite de corriente</translation>
    </message>
    <message>
        <source>Assit9 Limit Spd</source>
        <translation>Nivel9 Límite de velocidad</translation>
    </message>
    <message>
        <source>Assit9:</source>
        <translation>Nivel9:</translation>
    </message>
    <message>
        <source>Assit9: Limit Current(%)</source>
        <translation>Nivel9: Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Assit9: Limit Spd(%)</source>
        <translation>Nivel9: Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Tensión base</translation>
    </message>
    <message>
        <source>Base Voltage:</source>
        <translation>Tensión base:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>CurDecy Spd0</source>
        <translation>Caída de corriente Spd0</translation>
    </message>
    <message>
        <source>CurDecy Spd100</source>
        <translation>Caída de corriente Spd100</translation>
    </message>
    <message>
        <source>CurDecy Spd20</source>
        <translation>Caída de corriente Spd20</translation>
    </message>
    <message>
        <source>CurDecy Spd40</source>
        <translation>Caída de corriente Spd40</translation>
    </message>
    <message>
        <source>CurDecy Spd60</source>
        <translation>Caída de corriente Spd60</translation>
    </message>
    <message>
        <source>CurDecy Spd80</source>
        <translation>Caída de corriente Spd80</translation>
    </message>
    <message>
        <source>CurDecy:</source>
        <translation>Caída de corriente:</translation>
    </message>
    <message>
        <source>CurDecy: Spd0</source>
        <translation>Caída de corriente: Spd0</translation>
    </message>
    <message>
        <source>CurDecy: Spd100</source>
        <translation>Caída de corriente: Spd100</translation>
    </message>
    <message>
        <source>CurDecy: Spd20</source>
        <translation>Caída de corriente: Spd20</translation>
    </message>
    <message>
        <source>CurDecy: Spd40</source>
        <translation>Caída de corriente: Spd40</translation>
    </message>
    <message>
        <source>CurDecy: Spd60</source>
        <translation>Caída de corriente: Spd60</translation>
    </message>
    <message>
        <source>CurDecy: Spd80</source>
        <translation>Caída de corriente: Spd80</translation>
    </message>
    <message>
        <source>Current Decay</source>
        <translation>Caída de corriente</translation>
    </message>
    <message>
        <source>Current Decay(1-8):</source>
        <translation>Caída de corriente(1-8):</translation>
    </message>
    <message>
        <source>Current Decay(1-8): </source>
        <translation>Caída de corriente(1-8): </translation>
    </message>
    <message>
        <source>Delta Voltage 0 - 5 Kg</source>
        <translation>Aumento de tensión 0 - 5 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 10 - 15 Kg</source>
        <translation>Aumento de tensión 10 - 15 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 15 - 20 Kg</source>
        <translation>Aumento de tensión 15 - 20 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 20 - 30 Kg</source>
        <translation>Aumento de tensión 20 - 30 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 30 - 40 Kg</source>
        <translation>Aumento de tensión 30 - 40 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 40 - 50 Kg</source>
        <translation>Aumento de tensión 40 - 50 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 5 - 10 Kg</source>
        <translation>Aumento de tensión 5 - 10 kg</translation>
    </message>
    <message>
        <source>Delta Voltage 50 - 60 Kg</source>
        <translation>Aumento de tensión 50 - 60 kg</translation>
    </message>
    <message>
        <source>Designated Assist</source>
        <translation>Nivel designado</translation>
    </message>
    <message>
        <source>Designated Assist:</source>
        <translation>Nivel designado:</translation>
    </message>
    <message>
        <source>Designated Assist: </source>
        <translation>Nivel designado: </translation>
    </message>
    <message>
        <source>Disignated Assist</source>
        <translation>Nivel designado</translation>
    </message>
    <message>
        <source>Disignated Assist:</source>
        <translation>Nivel designado:</translation>
    </message>
    <message>
        <source>Disignated Assist: </source>
        <translation>Nivel designado: </translation>
    </message>
    <message>
        <source>End Voltage</source>
        <translation>Tensión final</translation>
    </message>
    <message>
        <source>End Voltage(x100mV):</source>
        <translation>Tensión final(x100mV):</translation>
    </message>
    <message>
        <source>End Voltage(x100mV): </source>
        <translation>Tensión final(x100mV): </translation>
    </message>
    <message>
        <source>Error Voltage Max</source>
        <translation>Tensión de error Máx</translation>
    </message>
    <message>
        <source>Error Voltage Min</source>
        <translation>Tensión de error Mín</translation>
    </message>
    <message>
        <source>Error Voltage:</source>
        <translation>Tensión de error:</translation>
    </message>
    <message>
        <source>Error Voltage: Max</source>
        <translation>Tensión de error: Máx</translation>
    </message>
    <message>
        <source>Error Voltage: Min</source>
        <translation>Tensión de error: Mín</translation>
    </message>
    <message>
        <source>Full Spd0</source>
        <translation>Pleno Spd0</translation>
    </message>
    <message>
        <source>Full Spd100</source>
        <translation>Pleno Spd100</translation>
    </message>
    <message>
        <source>Full Spd20</source>
        <translation>Pleno Spd20</translation>
    </message>
    <message>
        <source>Full Spd40</source>
        <translation>Pleno Spd40</translation>
    </message>
    <message>
        <source>Full Spd60</source>
        <translation>Pleno Spd60</translation>
    </message>
    <message>
        <source>Full Spd80</source>
        <translation>Pleno Spd80</translation>
    </message>
    <message>
        <source>Full(Kg):</source>
        <translation>Pleno(kg):</translation>
    </message>
    <message>
        <source>Full(Kg): Spd0</source>
        <translation>Pleno(kg): Spd0</translation>
    </message>
    <message>
        <source>Full(Kg): Spd100</source>
        <translation>Pleno(kg): Spd100</translation>
    </message>
    <message>
        <source>Full(Kg): Spd20</source>
        <translation>Pleno(kg): Spd20</translation>
    </message>
    <message>
        <source>Full(Kg): Spd40</source>
        <translation>Pleno(kg): Spd40</translation>
    </message>
    <message>
        <source>Full(Kg): Spd60</source>
        <translation>Pleno(kg): Spd60</translation>
    </message>
    <message>
        <source>Full(Kg): Spd80</source>
        <translation>Pleno(kg): Spd80</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How far the pedals turn before torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cuánto giran los pedales antes de que empiece la asistencia por par, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How gently the motor starts with pedal assist, as mode 1 to 8. What each mode does, and which end is the gentlest, depends on the controller&apos;s firmware.</source>
        <translation>Con qué suavidad arranca el motor con asistencia al pedaleo, como modo 1 a 8. Qué hace cada modo, y qué extremo es el más suave, depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>How long after the pedal signals stop the controller stops pedal assist, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Cuánto tiempo después de que cesen las señales del pedal el controlador detiene la asistencia al pedaleo, en unidades de 10 ms (255 es 2,55 s).</translation>
    </message>
    <message>
        <source>How long the assist current takes to die away when pedal assist stops, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Cuánto tarda la corriente de asistencia en extinguirse cuando se detiene la asistencia al pedaleo, en unidades de 10 ms (255 es 2,55 s).</translation>
    </message>
    <message>
        <source>How long the controller boosts the motor when starting from standstill, in units of 10 ms (255 is 2.55 s).</source>
        <translation>Cuánto tiempo el controlador refuerza el motor al arrancar desde parado, en unidades de 10 ms (255 es 2,55 s).</translation>
    </message>
    <message>
        <source>How many pedal sensor signals the controller counts before pedal assist starts, that is how far the pedals turn first.</source>
        <translation>Cuántas señales del sensor de pedaleo cuenta el controlador antes de que empiece la asistencia al pedaleo, es decir, cuánto giran primero los pedales.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 0 to 5 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 0 a 5 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 10 to 15 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 10 a 15 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 15 to 20 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 15 a 20 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 20 to 30 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 20 a 30 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 30 to 40 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 30 a 40 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 40 to 50 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 40 a 50 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 5 to 10 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 5 a 10 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How much the torque sensor&apos;s voltage rises over a pedal load of 50 to 60 kg, in millivolts. With the other seven it describes the sensor&apos;s curve from 0 to 60 kg.</source>
        <translation>Cuánto sube la tensión del sensor de par con una carga en los pedales de 50 a 60 kg, en milivoltios. Con los otros siete describe la curva del sensor de 0 a 60 kg.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current decays, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>Cómo cae la corriente de asistencia, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>How the assist current falls away, as a level from 1 to 8. What each level means depends on the controller&apos;s firmware.</source>
        <translation>Cómo cae la corriente de asistencia, como nivel de 1 a 8. Qué significa cada nivel depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>Keep Current</source>
        <translation>Corriente de mantenimiento</translation>
    </message>
    <message>
        <source>Keep Current(%)</source>
        <translation>Corriente de mantenimiento(%)</translation>
    </message>
    <message>
        <source>KeepCur Spd0</source>
        <translation>Corriente de mantenimiento Spd0</translation>
    </message>
    <message>
        <source>KeepCur Spd100</source>
        <translation>Corriente de mantenimiento Spd100</translation>
    </message>
    <message>
        <source>KeepCur Spd20</source>
        <translation>Corriente de mantenimiento Spd20</translation>
    </message>
    <message>
        <source>KeepCur Spd40</source>
        <translation>Corriente de mantenimiento Spd40</translation>
    </message>
    <message>
        <source>KeepCur Spd60</source>
        <translation>Corriente de mantenimiento Spd60</translation>
    </message>
    <message>
        <source>KeepCur Spd80</source>
        <translation>Corriente de mantenimiento Spd80</translation>
    </message>
    <message>
        <source>KeepCur(%):</source>
        <translation>Corriente de mantenimiento(%):</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd0</source>
        <translation>Corriente de mantenimiento(%): Spd0</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd100</source>
        <translation>Corriente de mantenimiento(%): Spd100</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd20</source>
        <translation>Corriente de mantenimiento(%): Spd20</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd40</source>
        <translation>Corriente de mantenimiento(%): Spd40</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd60</source>
        <translation>Corriente de mantenimiento(%): Spd60</translation>
    </message>
    <message>
        <source>KeepCur(%): Spd80</source>
        <translation>Corriente de mantenimiento(%): Spd80</translation>
    </message>
    <message>
        <source>Limit Current(%)</source>
        <translation>Límite de corriente(%)</translation>
    </message>
    <message>
        <source>Limit Spd(%)</source>
        <translation>Límite de velocidad(%)</translation>
    </message>
    <message>
        <source>Limited Current</source>
        <translation>Limitación de corriente</translation>
    </message>
    <message>
        <source>Limited Current(A):</source>
        <translation>Limitación de corriente(A):</translation>
    </message>
    <message>
        <source>Low Battery Protect</source>
        <translation>Protección de subtensión</translation>
    </message>
    <message>
        <source>Low Battery Protect(V):</source>
        <translation>Protección de subtensión(V):</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>MaxCur Spd0</source>
        <translation>CorrienteMáx Spd0</translation>
    </message>
    <message>
        <source>MaxCur Spd100</source>
        <translation>CorrienteMáx Spd100</translation>
    </message>
    <message>
        <source>MaxCur Spd20</source>
        <translation>CorrienteMáx Spd20</translation>
    </message>
    <message>
        <source>MaxCur Spd40</source>
        <translation>CorrienteMáx Spd40</translation>
    </message>
    <message>
        <source>MaxCur Spd60</source>
        <translation>CorrienteMáx Spd60</translation>
    </message>
    <message>
        <source>MaxCur Spd80</source>
        <translation>CorrienteMáx Spd80</translation>
    </message>
    <message>
        <source>MaxCur(%):</source>
        <translation>CorrienteMáx(%):</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd0</source>
        <translation>CorrienteMáx(%): Spd0</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd100</source>
        <translation>CorrienteMáx(%): Spd100</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd20</source>
        <translation>CorrienteMáx(%): Spd20</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd40</source>
        <translation>CorrienteMáx(%): Spd40</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd60</source>
        <translation>CorrienteMáx(%): Spd60</translation>
    </message>
    <message>
        <source>MaxCur(%): Spd80</source>
        <translation>CorrienteMáx(%): Spd80</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>MinCur Spd0</source>
        <translation>CorrienteMín Spd0</translation>
    </message>
    <message>
        <source>MinCur Spd100</source>
        <translation>CorrienteMín Spd100</translation>
    </message>
    <message>
        <source>MinCur Spd20</source>
        <translation>CorrienteMín Spd20</translation>
    </message>
    <message>
        <source>MinCur Spd40</source>
        <translation>CorrienteMín Spd40</translation>
    </message>
    <message>
        <source>MinCur Spd60</source>
        <translation>CorrienteMín Spd60</translation>
    </message>
    <message>
        <source>MinCur Spd80</source>
        <translation>CorrienteMín Spd80</translation>
    </message>
    <message>
        <source>MinCur(%):</source>
        <translation>CorrienteMín(%):</translation>
    </message>
    <message>
        <source>MinCur(%): Spd0</source>
        <translation>CorrienteMín(%): Spd0</translation>
    </message>
    <message>
        <source>MinCur(%): Spd100</source>
        <translation>CorrienteMín(%): Spd100</translation>
    </message>
    <message>
        <source>MinCur(%): Spd20</source>
        <translation>CorrienteMín(%): Spd20</translation>
    </message>
    <message>
        <source>MinCur(%): Spd40</source>
        <translation>CorrienteMín(%): Spd40</translation>
    </message>
    <message>
        <source>MinCur(%): Spd60</source>
        <translation>CorrienteMín(%): Spd60</translation>
    </message>
    <message>
        <source>MinCur(%): Spd80</source>
        <translation>CorrienteMín(%): Spd80</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Modo: </translation>
    </message>
    <message>
        <source>Pedal Assist</source>
        <translation>Asistencia al pedaleo</translation>
    </message>
    <message>
        <source>Pedal Type</source>
        <translation>Sensor de pedaleo</translation>
    </message>
    <message>
        <source>Pedal Type:</source>
        <translation>Sensor de pedaleo:</translation>
    </message>
    <message>
        <source>Pedal Type: </source>
        <translation>Sensor de pedaleo: </translation>
    </message>
    <message>
        <source>Read Basic</source>
        <translation>Leer básico</translation>
    </message>
    <message>
        <source>Read Flash</source>
        <translation>Leer flash</translation>
    </message>
    <message>
        <source>Read Pedal Assist</source>
        <translation>Leer asistencia al pedaleo</translation>
    </message>
    <message>
        <source>Read Throttle Handle</source>
        <translation>Leer acelerador</translation>
    </message>
    <message>
        <source>Read Torque</source>
        <translation>Leer par</translation>
    </message>
    <message>
        <source>Read the torque sensor</source>
        <translation>Leer el sensor de par</translation>
    </message>
    <message>
        <source>Return Spd0</source>
        <translation>Retorno Spd0</translation>
    </message>
    <message>
        <source>Return Spd100</source>
        <translation>Retorno Spd100</translation>
    </message>
    <message>
        <source>Return Spd20</source>
        <translation>Retorno Spd20</translation>
    </message>
    <message>
        <source>Return Spd40</source>
        <translation>Retorno Spd40</translation>
    </message>
    <message>
        <source>Return Spd60</source>
        <translation>Retorno Spd60</translation>
    </message>
    <message>
        <source>Return Spd80</source>
        <translation>Retorno Spd80</translation>
    </message>
    <message>
        <source>Return(Kg):</source>
        <translation>Retorno(kg):</translation>
    </message>
    <message>
        <source>Return(Kg): Spd0</source>
        <translation>Retorno(kg): Spd0</translation>
    </message>
    <message>
        <source>Return(Kg): Spd100</source>
        <translation>Retorno(kg): Spd100</translation>
    </message>
    <message>
        <source>Return(Kg): Spd20</source>
        <translation>Retorno(kg): Spd20</translation>
    </message>
    <message>
        <source>Return(Kg): Spd40</source>
        <translation>Retorno(kg): Spd40</translation>
    </message>
    <message>
        <source>Return(Kg): Spd60</source>
        <translation>Retorno(kg): Spd60</translation>
    </message>
    <message>
        <source>Return(Kg): Spd80</source>
        <translation>Retorno(kg): Spd80</translation>
    </message>
    <message>
        <source>Slow-Start Mode</source>
        <translation>Arranque suave</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8):</source>
        <translation>Arranque suave(1-8):</translation>
    </message>
    <message>
        <source>Slow-Start Mode(1-8): </source>
        <translation>Arranque suave(1-8): </translation>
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
        <translation>Señales de velocidad</translation>
    </message>
    <message>
        <source>SpdMeter Signal:</source>
        <translation>Señales de velocidad:</translation>
    </message>
    <message>
        <source>SpdMeter Signal: </source>
        <translation>Señales de velocidad: </translation>
    </message>
    <message>
        <source>Speed Limited</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Speed Limited:</source>
        <translation>Velocidad máxima:</translation>
    </message>
    <message>
        <source>Speed Limited: </source>
        <translation>Velocidad máxima: </translation>
    </message>
    <message>
        <source>Speed Meter Model</source>
        <translation>Modelo de velocímetro</translation>
    </message>
    <message>
        <source>Speed Meter Model:</source>
        <translation>Modelo de velocímetro:</translation>
    </message>
    <message>
        <source>Speed Meter Model: </source>
        <translation>Modelo de velocímetro: </translation>
    </message>
    <message>
        <source>StarDegree Spd0</source>
        <translation>Ángulo de arranque Spd0</translation>
    </message>
    <message>
        <source>StarDegree Spd100</source>
        <translation>Ángulo de arranque Spd100</translation>
    </message>
    <message>
        <source>StarDegree Spd20</source>
        <translation>Ángulo de arranque Spd20</translation>
    </message>
    <message>
        <source>StarDegree Spd40</source>
        <translation>Ángulo de arranque Spd40</translation>
    </message>
    <message>
        <source>StarDegree Spd60</source>
        <translation>Ángulo de arranque Spd60</translation>
    </message>
    <message>
        <source>StarDegree Spd80</source>
        <translation>Ángulo de arranque Spd80</translation>
    </message>
    <message>
        <source>StarDegree:</source>
        <translation>Ángulo de arranque:</translation>
    </message>
    <message>
        <source>StarDegree: Spd0</source>
        <translation>Ángulo de arranque: Spd0</translation>
    </message>
    <message>
        <source>StarDegree: Spd100</source>
        <translation>Ángulo de arranque: Spd100</translation>
    </message>
    <message>
        <source>StarDegree: Spd20</source>
        <translation>Ángulo de arranque: Spd20</translation>
    </message>
    <message>
        <source>StarDegree: Spd40</source>
        <translation>Ángulo de arranque: Spd40</translation>
    </message>
    <message>
        <source>StarDegree: Spd60</source>
        <translation>Ángulo de arranque: Spd60</translation>
    </message>
    <message>
        <source>StarDegree: Spd80</source>
        <translation>Ángulo de arranque: Spd80</translation>
    </message>
    <message>
        <source>Start Current</source>
        <translation>Corriente de arranque</translation>
    </message>
    <message>
        <source>Start Current(%):</source>
        <translation>Corriente de arranque(%):</translation>
    </message>
    <message>
        <source>Start Current(%): </source>
        <translation>Corriente de arranque(%): </translation>
    </message>
    <message>
        <source>Start Spd0</source>
        <translation>Inicio Spd0</translation>
    </message>
    <message>
        <source>Start Spd100</source>
        <translation>Inicio Spd100</translation>
    </message>
    <message>
        <source>Start Spd20</source>
        <translation>Inicio Spd20</translation>
    </message>
    <message>
        <source>Start Spd40</source>
        <translation>Inicio Spd40</translation>
    </message>
    <message>
        <source>Start Spd60</source>
        <translation>Inicio Spd60</translation>
    </message>
    <message>
        <source>Start Spd80</source>
        <translation>Inicio Spd80</translation>
    </message>
    <message>
        <source>Start Voltage</source>
        <translation>Tensión inicial</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv):</source>
        <translation>Tensión inicial(x100mv):</translation>
    </message>
    <message>
        <source>Start Voltage(x100mv): </source>
        <translation>Tensión inicial(x100mv): </translation>
    </message>
    <message>
        <source>Start(Kg):</source>
        <translation>Inicio(kg):</translation>
    </message>
    <message>
        <source>Start(Kg): Spd0</source>
        <translation>Inicio(kg): Spd0</translation>
    </message>
    <message>
        <source>Start(Kg): Spd100</source>
        <translation>Inicio(kg): Spd100</translation>
    </message>
    <message>
        <source>Start(Kg): Spd20</source>
        <translation>Inicio(kg): Spd20</translation>
    </message>
    <message>
        <source>Start(Kg): Spd40</source>
        <translation>Inicio(kg): Spd40</translation>
    </message>
    <message>
        <source>Start(Kg): Spd60</source>
        <translation>Inicio(kg): Spd60</translation>
    </message>
    <message>
        <source>Start(Kg): Spd80</source>
        <translation>Inicio(kg): Spd80</translation>
    </message>
    <message>
        <source>Startup Dgree</source>
        <translation>Señales de arranque</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.):</source>
        <translation>Señales de arranque(n.º de señales):</translation>
    </message>
    <message>
        <source>Startup Dgree(Signal No.): </source>
        <translation>Señales de arranque(n.º de señales): </translation>
    </message>
    <message>
        <source>Stop Decay</source>
        <translation>Tiempo de caída</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms):</source>
        <translation>Tiempo de caída(x10ms):</translation>
    </message>
    <message>
        <source>Stop Decay(x10ms): </source>
        <translation>Tiempo de caída(x10ms): </translation>
    </message>
    <message>
        <source>The assist level used with pedal assist: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>El nivel de asistencia usado con la asistencia al pedaleo: un nivel fijo de 0 a 9, o By Display&apos;s Command para seguir el nivel elegido en la pantalla.</translation>
    </message>
    <message>
        <source>The assist level used with the throttle: a fixed level 0 to 9, or By Display&apos;s Command to follow the level chosen on the display.</source>
        <translation>El nivel de asistencia usado con el acelerador: un nivel fijo de 0 a 9, o By Display&apos;s Command para seguir el nivel elegido en la pantalla.</translation>
    </message>
    <message>
        <source>The battery voltage at which the controller&apos;s low-battery protection acts; what it then does to the motor depends on the controller&apos;s firmware. The list offers the voltages that suit the nominal voltage the controller reports when it connects; a typed number is sent as it is.</source>
        <translation>La tensión de batería a la que actúa la protección de subtensión del controlador; lo que hace entonces con el motor depende del firmware del controlador. La lista ofrece las tensiones que corresponden a la tensión nominal que el controlador informa al conectarse; un número tecleado se envía tal cual.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current kept up under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente mantenida con asistencia por par, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The current limit at assist level 0, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 0, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 1, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 1, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 2, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 2, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 3, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 3, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 4, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 4, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 5, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 5, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 6, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 6, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 7, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 7, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 8, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 8, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit at assist level 9, as a percentage of the Limited Current.</source>
        <translation>El límite de corriente en el nivel de asistencia 9, como porcentaje de la limitación de corriente.</translation>
    </message>
    <message>
        <source>The current limit the controller works to, in amperes; the assist levels&apos; Limit Current percentages are taken of it. Whether it limits the battery or the motor current depends on the controller&apos;s firmware.</source>
        <translation>El límite de corriente con el que trabaja el controlador, en amperios; los porcentajes de límite de corriente de los niveles de asistencia se toman de él. Que limite la corriente de la batería o la del motor depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The current the controller keeps up during pedal assist, as a percentage; of which current, and when it applies, depends on the controller&apos;s firmware.</source>
        <translation>La corriente que el controlador mantiene durante la asistencia al pedaleo, como porcentaje; de qué corriente, y cuándo se aplica, depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The current the motor starts with when pedal assist begins, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>La corriente con la que arranca el motor cuando empieza la asistencia al pedaleo, como porcentaje; de qué corriente depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The current the motor starts with when the throttle is opened, as a percentage; of which current depends on the controller&apos;s firmware.</source>
        <translation>La corriente con la que arranca el motor cuando se abre el acelerador, como porcentaje; de qué corriente depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más alta con asistencia por par, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The highest torque sensor voltage the controller takes as sound; above it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tensión más alta del sensor de par que el controlador considera correcta; por encima, el sensor se considera averiado. Lo que hace entonces el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The kind of pedal sensor fitted to the bike, or None. The controller reads the pedal signals according to it.</source>
        <translation>El tipo de sensor de pedaleo montado en la bicicleta, o None. El controlador lee las señales del pedal según él.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest assist current under torque assistance, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La corriente de asistencia más baja con asistencia por par, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The lowest torque sensor voltage the controller takes as sound; below it the sensor counts as faulty. What the controller then does depends on its firmware.</source>
        <translation>La tensión más baja del sensor de par que el controlador considera correcta; por debajo, el sensor se considera averiado. Lo que hace entonces el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The number of speed signals the speed meter gives, sent with the Speed Meter Model in one byte. How the controller counts them (per wheel or motor turn) depends on the sensor and the firmware.</source>
        <translation>El número de señales de velocidad que da el velocímetro, enviado junto con el modelo de velocímetro en un byte. Cómo las cuenta el controlador (por vuelta de rueda o de motor) depende del sensor y del firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance reaches its full level, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par alcanza su nivel pleno, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance returns as the load eases, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que la asistencia por par retrocede cuando la carga baja, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd0 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd0. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd100 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd100. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd20 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd20. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd40 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd40. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd60 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd60. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The pedal load at which torque assistance starts, in the Spd80 column. The columns Spd0 to Spd100 set it for six speeds; how the controller uses them depends on its firmware.</source>
        <translation>La carga en los pedales a la que empieza la asistencia por par, en la columna Spd80. Las columnas Spd0 a Spd100 lo ajustan para seis velocidades; cómo las usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The ratio of the pedals&apos; to the wheel&apos;s angular speed, times 10 (10 to 80 stand for 1.0 to 8.0), or Undeterminated. How the controller uses it depends on its firmware.</source>
        <translation>La relación entre la velocidad angular de los pedales y la de la rueda, por 10 (10 a 80 equivalen a 1,0 a 8,0), o Undeterminated. Cómo la usa el controlador depende de su firmware.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 0, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 0, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 1, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 1, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 2, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 2, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 3, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 3, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 4, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 4, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 5, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 5, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 6, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 6, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 7, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 7, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 8, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 8, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed limit at assist level 9, as a percentage; of which speed depends on the controller&apos;s firmware.</source>
        <translation>El límite de velocidad en el nivel de asistencia 9, como porcentaje; de qué velocidad depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La velocidad hasta la que ayuda la asistencia al pedaleo: un límite fijo de 15 a 40 km/h, o By Display&apos;s Command para tomar el límite de la pantalla.</translation>
    </message>
    <message>
        <source>The speed up to which the throttle drives the bike: a fixed limit of 15 to 40 km/h, or By Display&apos;s Command to take the limit from the display.</source>
        <translation>La velocidad hasta la que el acelerador impulsa la bicicleta: un límite fijo de 15 a 40 km/h, o By Display&apos;s Command para tomar el límite de la pantalla.</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller begins to respond, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tensión de señal del acelerador a la que el controlador empieza a responder, en unidades de 100 mV (50 es 5,0 V).</translation>
    </message>
    <message>
        <source>The throttle&apos;s signal voltage at which the controller gives full output, in units of 100 mV (50 is 5.0 V).</source>
        <translation>La tensión de señal del acelerador a la que el controlador da la potencia plena, en unidades de 100 mV (50 es 5,0 V).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage with no load on the pedals, in millivolts: the zero from which the controller measures pedal force.</source>
        <translation>La tensión de salida del sensor de par sin carga en los pedales, en milivoltios: el cero desde el que el controlador mide la fuerza en los pedales.</translation>
    </message>
    <message>
        <source>The wheel&apos;s diameter, which the controller needs to turn wheel or motor turns into road speed. It goes to the controller in half inches; 700C has a code of its own, and a typed number is sent doubled.</source>
        <translation>El diámetro de la rueda, que el controlador necesita para convertir las vueltas de rueda o de motor en velocidad de marcha. Va al controlador en medias pulgadas; 700C tiene un código propio, y un número tecleado se envía duplicado.</translation>
    </message>
    <message>
        <source>Throttle Handle</source>
        <translation>Acelerador</translation>
    </message>
    <message>
        <source>Time of stop</source>
        <translation>Tiempo de parada</translation>
    </message>
    <message>
        <source>Time of stop(x10ms):</source>
        <translation>Tiempo de parada(x10ms):</translation>
    </message>
    <message>
        <source>Time of stop(x10ms): </source>
        <translation>Tiempo de parada(x10ms): </translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>What the throttle sets: a speed, or a current.</source>
        <translation>Lo que fija el acelerador: una velocidad o una corriente.</translation>
    </message>
    <message>
        <source>Wheel Diameler</source>
        <translation>Diámetro de rueda</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch):</source>
        <translation>Diámetro de rueda(pulgadas):</translation>
    </message>
    <message>
        <source>Wheel Diameler(Inch): </source>
        <translation>Diámetro de rueda(pulgadas): </translation>
    </message>
    <message>
        <source>Where the controller takes its speed signal from: an external wheel sensor, a sensor inside the motor, or the motor&apos;s phases. It shares its byte with the SpdMeter Signal count.</source>
        <translation>De dónde toma el controlador su señal de velocidad: un sensor de rueda externo, un sensor dentro del motor o las fases del motor. Comparte su byte con el número de señales de velocidad.</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10):</source>
        <translation>Modo de trabajo(vel. angular pedal/rueda*10):</translation>
    </message>
    <message>
        <source>Work Mode(Angular Speed of pedal/wheel*10): </source>
        <translation>Modo de trabajo(vel. angular pedal/rueda*10): </translation>
    </message>
    <message>
        <source>Write Basic</source>
        <translation>Escribir básico</translation>
    </message>
    <message>
        <source>Write Flash</source>
        <translation>Escribir flash</translation>
    </message>
    <message>
        <source>Write Pedal Assist</source>
        <translation>Escribir asistencia al pedaleo</translation>
    </message>
    <message>
        <source>Write Throttle Handle</source>
        <translation>Escribir acelerador</translation>
    </message>
    <message>
        <source>Write Torque</source>
        <translation>Escribir par</translation>
    </message>
    <message>
        <source>amperes</source>
        <translation>amperios</translation>
    </message>
    <message>
        <source>assist level</source>
        <translation>nivel de asistencia</translation>
    </message>
    <message>
        <source>in</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>kilómetros por hora</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>milivoltios</translation>
    </message>
    <message>
        <source>mode number</source>
        <translation>número de modo</translation>
    </message>
    <message>
        <source>no unit stated</source>
        <translation>sin unidad indicada</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>percent of the limited current</source>
        <translation>por ciento de la limitación de corriente</translation>
    </message>
    <message>
        <source>ratio of pedal to wheel angular speed, times 10</source>
        <translation>relación de velocidad angular de pedal a rueda, por 10</translation>
    </message>
    <message>
        <source>sensor signals</source>
        <translation>señales del sensor</translation>
    </message>
    <message>
        <source>signals</source>
        <translation>señales</translation>
    </message>
    <message>
        <source>speed signals</source>
        <translation>señales de velocidad</translation>
    </message>
    <message>
        <source>units of 10 ms</source>
        <translation>unidades de 10 ms</translation>
    </message>
    <message>
        <source>units of 100 mV</source>
        <translation>unidades de 100 mV</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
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
        <translation>Aumento de tensión:</translation>
    </message>
    <message>
        <source>LevelHTime(ms):</source>
        <translation>Tiempo alto(ms):</translation>
    </message>
    <message>
        <source>LevelLTime(ms):</source>
        <translation>Tiempo bajo(ms):</translation>
    </message>
    <message>
        <source>SpeedSigLevel:</source>
        <translation>Nivel de señal de velocidad:</translation>
    </message>
    <message>
        <source>SpeedSignalACC:</source>
        <translation>Señales de velocidad totales:</translation>
    </message>
    <message>
        <source>TqVoltate(mV):</source>
        <translation>Tensión de par(mV):</translation>
    </message>
    <message>
        <source>A count of the speed signals the controller has received, as it reports it; when the count starts and whether it wraps depends on the controller&apos;s firmware.</source>
        <translation>Un recuento de las señales de velocidad que ha recibido el controlador, tal como lo informa; cuándo empieza el recuento y si vuelve a cero depende del firmware del controlador.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>How long the speed signal was last high, in milliseconds.</source>
        <translation>Cuánto tiempo estuvo alta la señal de velocidad la última vez, en milisegundos.</translation>
    </message>
    <message>
        <source>How long the speed signal was last low, in milliseconds.</source>
        <translation>Cuánto tiempo estuvo baja la señal de velocidad la última vez, en milisegundos.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Maximum current</source>
        <translation>Corriente máxima</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Nominal voltage</source>
        <translation>Tensión nominal</translation>
    </message>
    <message>
        <source>Speed signal count</source>
        <translation>Recuento de señales de velocidad</translation>
    </message>
    <message>
        <source>Speed signal high time</source>
        <translation>Tiempo alto de la señal de velocidad</translation>
    </message>
    <message>
        <source>Speed signal level</source>
        <translation>Nivel de la señal de velocidad</translation>
    </message>
    <message>
        <source>Speed signal low time</source>
        <translation>Tiempo bajo de la señal de velocidad</translation>
    </message>
    <message>
        <source>The battery voltage the controller is made for, as it reports it. It chooses the voltages the Low Battery Protect list offers.</source>
        <translation>La tensión de batería para la que está hecho el controlador, tal como la informa. Determina las tensiones que ofrece la lista Protección de subtensión.</translation>
    </message>
    <message>
        <source>The controller&apos;s hardware version as it reports it: major and minor.</source>
        <translation>La versión de hardware del controlador tal como la informa: mayor y menor.</translation>
    </message>
    <message>
        <source>The controller&apos;s model as it reports it: four characters.</source>
        <translation>El modelo del controlador tal como lo informa: cuatro caracteres.</translation>
    </message>
    <message>
        <source>The highest current the controller reports it can take. The entry check refuses a Limited Current above it.</source>
        <translation>La corriente más alta que el controlador informa que admite. La comprobación de entrada rechaza una limitación de corriente superior.</translation>
    </message>
    <message>
        <source>The maker&apos;s code the controller reports when it connects: four characters.</source>
        <translation>El código del fabricante que informa el controlador al conectarse: cuatro caracteres.</translation>
    </message>
    <message>
        <source>The present level of the speed signal input as the controller reports it (a number without a stated unit).</source>
        <translation>El nivel actual de la entrada de señal de velocidad tal como lo informa el controlador (un número sin unidad indicada).</translation>
    </message>
    <message>
        <source>The torque sensor&apos;s output voltage now, in millivolts; compare it with the Torque page&apos;s Base Voltage and Error Voltage to check the sensor.</source>
        <translation>La tensión de salida actual del sensor de par, en milivoltios; compárela con la tensión base y la tensión de error de la página Par para comprobar el sensor.</translation>
    </message>
    <message>
        <source>The version of the controller&apos;s firmware as it reports it, four parts. What many settings do depends on this firmware.</source>
        <translation>La versión del firmware del controlador tal como la informa, en cuatro partes. Lo que hacen muchos ajustes depende de este firmware.</translation>
    </message>
    <message>
        <source>Torque sensor voltage</source>
        <translation>Tensión del sensor de par</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>signal level</source>
        <translation>nivel de señal</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
</context>
<context>
    <name>ClassicFileWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Directory Name: </source>
        <translation>Nombre de carpeta: </translation>
    </message>
    <message>
        <source>Files: </source>
        <translation>Archivos: </translation>
    </message>
    <message>
        <source>Directories: </source>
        <translation>Carpetas: </translation>
    </message>
    <message>
        <source>Drives: </source>
        <translation>Unidades: </translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>ClassicLoadWindow</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>ClassicSaveWindow</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>Check Connection</source>
        <translation>Comprobar conexión</translation>
    </message>
    <message>
        <source>Connection check report</source>
        <translation>Informe de la comprobación de conexión</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Puts the report on the clipboard as plain text, for a support request</source>
        <translation>Copia el informe al portapapeles como texto plano, para una solicitud de soporte</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>One line per check: OK, WARNING or PROBLEM, what was found, and the fix</source>
        <translation>Una línea por comprobación: OK, WARNING o PROBLEM, lo encontrado y la solución</translation>
    </message>
    <message>
        <source>Done: the main window holds the port, and the controller answered it at %1 bit/s.</source>
        <translation>Hecho: la ventana principal tiene el puerto y el controlador respondió a %1 bit/s.</translation>
    </message>
    <message>
        <source>Done: the main window holds the port; no controller has answered it yet.</source>
        <translation>Hecho: la ventana principal tiene el puerto; ningún controlador ha respondido aún.</translation>
    </message>
    <message>
        <source>Done: the controller answered.</source>
        <translation>Hecho: el controlador respondió.</translation>
    </message>
    <message>
        <source>Done: the port has a problem; see the lines marked PROBLEM.</source>
        <translation>Hecho: el puerto tiene un problema; vea las líneas marcadas PROBLEM.</translation>
    </message>
    <message>
        <source>Done: the port is usable, but no controller answered.</source>
        <translation>Hecho: el puerto se puede usar, pero ningún controlador respondió.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckTools</name>
    <message>
        <source>Check C&amp;onnection…</source>
        <translation>&amp;Comprobar conexión…</translation>
    </message>
</context>
<context>
    <name>ControllerInfo</name>
    <message>
        <source>Nominal Voltage: 24V</source>
        <translation>Tensión nominal: 24V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 36V</source>
        <translation>Tensión nominal: 36V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 48V</source>
        <translation>Tensión nominal: 48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 60V</source>
        <translation>Tensión nominal: 60V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-48V</source>
        <translation>Tensión nominal: 24-48V</translation>
    </message>
    <message>
        <source>Nominal Voltage: 24-60V</source>
        <translation>Tensión nominal: 24-60V</translation>
    </message>
    <message>
        <source>Manufacturer:%1</source>
        <translation>Fabricante:%1</translation>
    </message>
    <message>
        <source>Model:%1</source>
        <translation>Modelo:%1</translation>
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
        <translation>Corriente máx.: %1A</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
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
        <translation>Tensión nominal:</translation>
    </message>
    <message>
        <source>Max.Current:</source>
        <translation>Corriente máx.:</translation>
    </message>
</context>
<context>
    <name>DifferenceChoiceList</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1, %2 pages %3, file %4</source>
        <translation>%1, %2 páginas %3, archivo %4</translation>
    </message>
</context>
<context>
    <name>DifferencesDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked file values into the pages without sending them.</source>
        <translation>Espacio marca o desmarca un campo; «Aplicar selección» lleva los valores marcados del archivo a las páginas sin enviarlos.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Aplicar selección</translation>
    </message>
    <message>
        <source>Every field holds the value of %1.</source>
        <translation>Cada campo tiene el valor de %1.</translation>
    </message>
    <message>
        <source>One field differs from %1:</source>
        <translation>Un campo difiere de %1:</translation>
    </message>
    <message>
        <source>%1 fields differ from %2:</source>
        <translation>%1 campos difieren de %2:</translation>
    </message>
</context>
<context>
    <name>FieldCatalogue</name>
    <message>
        <source>%1 to the controller&apos;s maximum current</source>
        <translation>de %1 a la corriente máxima del controlador</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Accepted: %1.</source>
        <translation>Se acepta: %1.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its word; no entry check.</source>
        <translation>Se acepta: %1, el rango de su palabra; sin comprobación de entrada.</translation>
    </message>
    <message>
        <source>Accepted: %1, the range of its byte; no entry check.</source>
        <translation>Se acepta: %1, el rango de su byte; sin comprobación de entrada.</translation>
    </message>
    <message>
        <source>Choices: %1, or a number typed in. %2</source>
        <translation>Opciones: %1, o un número tecleado. %2</translation>
    </message>
    <message>
        <source>Choices follow the controller&apos;s nominal voltage: %1; or a number typed in. %2</source>
        <translation>Las opciones siguen la tensión nominal del controlador: %1; o un número tecleado. %2</translation>
    </message>
    <message>
        <source>Choices: %1, from the connected controller&apos;s nominal voltage, or a number typed in. %2</source>
        <translation>Opciones: %1, según la tensión nominal del controlador conectado, o un número tecleado. %2</translation>
    </message>
    <message>
        <source>Choices: %1.</source>
        <translation>Opciones: %1.</translation>
    </message>
</context>
<context>
    <name>FieldHelpDock</name>
    <message>
        <source>Field Help</source>
        <translation>Ayuda del campo</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation>Ningún campo elegido</translation>
    </message>
    <message>
        <source>Put the cursor in a field to read what it sets.</source>
        <translation>Ponga el cursor en un campo para leer lo que ajusta.</translation>
    </message>
</context>
<context>
    <name>FieldHelpTexts</name>
    <message>
        <source>%1: %2 %3 File key %4.</source>
        <translation>%1: %2 %3 Clave de archivo %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Unit: %1.</source>
        <translation> Unidad: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on the %2 page, file key %3.</source>
        <translation>«%1» en la página %2, clave de archivo %3.</translation>
    </message>
    <message>
        <source>Unit: %1.</source>
        <translation>Unidad: %1.</translation>
    </message>
    <message>
        <source>Controller: %1</source>
        <translation>Controlador: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
</context>
<context>
    <name>FieldHelpTools</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Revert &amp;Field</source>
        <translation>Restablecer &amp;campo</translation>
    </message>
    <message>
        <source>Revert &amp;Page</source>
        <translation>Restablecer &amp;página</translation>
    </message>
    <message>
        <source>Revert &amp;All</source>
        <translation>Restablecer &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Undo Revert</source>
        <translation>&amp;Deshacer restablecimiento</translation>
    </message>
    <message>
        <source>F&amp;ind Field…</source>
        <translation>&amp;Buscar campo…</translation>
    </message>
    <message>
        <source>Field &amp;Help</source>
        <translation>A&amp;yuda del campo</translation>
    </message>
    <message>
        <source>Revert to Controller &amp;Value (%1)</source>
        <translation>Restablecer el &amp;valor del controlador (%1)</translation>
    </message>
    <message>
        <source>Revert Pa&amp;ge</source>
        <translation>Restablecer pá&amp;gina</translation>
    </message>
    <message>
        <source>Revert A&amp;ll</source>
        <translation>Restablecer to&amp;do</translation>
    </message>
</context>
<context>
    <name>FileDifferences</name>
    <message>
        <source>one value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valores</translation>
    </message>
    <message>
        <source>Applied %1 of %2; nothing was sent.</source>
        <translation>Aplicado: %1 de %2; no se envió nada.</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>&amp;Restaurar copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Compare With File…</source>
        <translation>C&amp;omparar con archivo…</translation>
    </message>
    <message>
        <source>Recent F&amp;iles</source>
        <translation>Archivos r&amp;ecientes</translation>
    </message>
    <message>
        <source>&amp;No recent files</source>
        <translation>&amp;Ningún archivo reciente</translation>
    </message>
    <message>
        <source>Saved %1: %2 values</source>
        <translation>%1 guardado: %2 valores</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Backup restored: %1</source>
        <translation>Copia de seguridad restaurada: %1</translation>
    </message>
    <message>
        <source>Backup not saved: %1</source>
        <translation>Copia de seguridad no guardada: %1</translation>
    </message>
</context>
<context>
    <name>FindFieldBar</name>
    <message>
        <source>Find Field</source>
        <translation>Buscar campo</translation>
    </message>
    <message>
        <source>Find field:</source>
        <translation>Buscar campo:</translation>
    </message>
    <message>
        <source>Find field</source>
        <translation>Buscar campo</translation>
    </message>
    <message>
        <source>Label, heading, key or description</source>
        <translation>Etiqueta, encabezado, clave o descripción</translation>
    </message>
    <message>
        <source>Matching fields</source>
        <translation>Campos coincidentes</translation>
    </message>
    <message>
        <source>No field matches</source>
        <translation>Ningún campo coincide</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>no visits of bike %1 in the history %2</source>
        <translation>ninguna visita de la bici %1 en el historial %2</translation>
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
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s</source>
        <translation>Buscando: probando %1 bit/s</translation>
    </message>
    <message>
        <source>Scanning: trying %1 bit/s - no answer yet: check that the controller is powered, that transmit and receive are crossed in the wiring, that this is the controller&apos;s port, and that no other program holds the port</source>
        <translation>Buscando: probando %1 bit/s - aún sin respuesta: compruebe que el controlador tiene alimentación, que transmisión y recepción están cruzadas en el cableado, que este es el puerto del controlador y que ningún otro programa tiene el puerto</translation>
    </message>
    <message>
        <source>The port&apos;s device is gone (unplugged or switched off): press Close, then Connect when it is back</source>
        <translation>El dispositivo del puerto ha desaparecido (desconectado o apagado): pulse Cerrar y luego Conectar cuando vuelva</translation>
    </message>
    <message>
        <source>Reading the torque sensor every %1 ms</source>
        <translation>Leyendo el sensor de par cada %1 ms</translation>
    </message>
    <message>
        <source>No answer to %1 for %2 s: press a command to try again, or Close</source>
        <translation>Sin respuesta a %1 desde hace %2 s: pulse una orden para reintentar, o Cerrar</translation>
    </message>
    <message>
        <source>Waiting for the controller: %1 (%2)</source>
        <translation>Esperando al controlador: %1 (%2)</translation>
    </message>
    <message>
        <source>Connected at %1 bit/s</source>
        <translation>Conectado a %1 bit/s</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 bit/s</source>
        <translation>Conectado a %1 a %2 bit/s</translation>
    </message>
    <message>
        <source>%1 replaced %2, which had no answer</source>
        <translation>%1 sustituyó a %2, que no tenía respuesta</translation>
    </message>
    <message>
        <source>%1 page, %2: %3</source>
        <translation>Página %1, %2: %3</translation>
    </message>
    <message>
        <source>choose one of its items</source>
        <translation>elija uno de sus elementos</translation>
    </message>
    <message>
        <source>accepts at most %1</source>
        <translation>acepta como máximo %1</translation>
    </message>
    <message>
        <source>accepts at least %1</source>
        <translation>acepta como mínimo %1</translation>
    </message>
    <message>
        <source>accepts whole numbers</source>
        <translation>acepta números enteros</translation>
    </message>
    <message>
        <source>accepts %1 to %2</source>
        <translation>acepta de %1 a %2</translation>
    </message>
</context>
<context>
    <name>LoadedFileNote</name>
    <message>
        <source>has no [%1] section: the %1 page holds the defaults</source>
        <translation>no tiene sección [%1]: la página %1 contiene los valores predeterminados</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>lacks %1 of [%2]: those fields hold the defaults</source>
        <translation>no contiene %1 de [%2]: esos campos contienen los valores predeterminados</translation>
    </message>
    <message>
        <source>Loaded %1: %2 values</source>
        <translation>%1 cargado: %2 valores</translation>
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
        <translation>mensaje</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 %2 is out of range; accepted 0 to %3.</source>
        <translation>%1 %2 está fuera de rango; se acepta de 0 a %3.</translation>
    </message>
    <message>
        <source>%1 nothing is selected; choose one of its items.</source>
        <translation>%1 no hay nada seleccionado; elija uno de sus elementos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Read Flash successfully.</source>
        <translation>Flash leída correctamente.</translation>
    </message>
    <message>
        <source>Write Flash successfully.</source>
        <translation>Flash escrita correctamente.</translation>
    </message>
    <message>
        <source>Error sending!</source>
        <translation>¡Error al enviar!</translation>
    </message>
    <message>
        <source>Basic Set successfully.</source>
        <translation>Básico configurado correctamente.</translation>
    </message>
    <message>
        <source>Pedal Assist Set successfully.</source>
        <translation>Asistencia al pedaleo configurado correctamente.</translation>
    </message>
    <message>
        <source>Read The Basic Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Básico</translation>
    </message>
    <message>
        <source>Read The Controller Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Controlador</translation>
    </message>
    <message>
        <source>Read The Pedal Assist Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Asistencia al pedaleo</translation>
    </message>
    <message>
        <source>Read The Throttle Handle Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Acelerador</translation>
    </message>
    <message>
        <source>Read The Torque Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Par</translation>
    </message>
    <message>
        <source>Read The Tq Info CheckSum Error</source>
        <translation>Error de suma de comprobación al leer: Par</translation>
    </message>
    <message>
        <source>The 0BootTime setting error,Please reset.</source>
        <translation>Error de ajuste: 0BootTime, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The BaseVH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: BaseVH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The BaseVL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: BaseVL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The BaseVoltage of  is out of range,Please input again.</source>
        <translation>Tensión base: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The CurDecayS0 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The CurDecayS10 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The CurDecayS15 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The CurDecayS20 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The CurDecayS25 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The CurDecayS5 setting error,Please reset.</source>
        <translation>Error de ajuste: CurDecayS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Current Decay is out of range,Please input again.</source>
        <translation>Caída de corriente: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Current Decay setting error,Please reset.</source>
        <translation>Error de ajuste: Caída de corriente, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV10KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV10KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV10KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV10KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV15KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV15KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV15KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV15KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV20KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV20KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV20KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV20KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV30KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV30KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV30KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV30KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV40KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV40KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV40KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV40KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV50KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV50KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV50KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV50KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV5KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV5KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV5KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV5KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV60KgH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV60KgH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The DeltaV60KgL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: DeltaV60KgL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Designated Assist setting error,Please reset.</source>
        <translation>Error de ajuste: Nivel designado, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Disignated Assist setting error,Please reset.</source>
        <translation>Error de ajuste: Nivel designado, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The End Voltage is out of range,Please input again.</source>
        <translation>Tensión final: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The End Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: Tensión final, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ErrorVhighH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: ErrorVhighH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ErrorVhighL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: ErrorVhighL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ErrorVlowH Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: ErrorVlowH Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ErrorVlowL Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: ErrorVlowL Voltage, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ErrorVoltage of Min is out of range,Please input again.</source>
        <translation>Tensión de error Min: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The FullKgS0 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The FullKgS10 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The FullKgS15 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The FullKgS20 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The FullKgS25 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The FullKgS5 setting error,Please reset.</source>
        <translation>Error de ajuste: FullKgS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Keep Current is out of range,Please input again.</source>
        <translation>Corriente de mantenimiento: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Keep Current setting error,Please reset.</source>
        <translation>Error de ajuste: Corriente de mantenimiento, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS0 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS10 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS15 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS20 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS25 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The KeepCurS5 setting error,Please reset.</source>
        <translation>Error de ajuste: KeepCurS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current0 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current1 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current1, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current2 setting error,Please reset</source>
        <translation>Error de ajuste: Limit Current2, vuelva a ajustarlo</translation>
    </message>
    <message>
        <source>The Limit Current3 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current3, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current4 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current4, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current5 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current6 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current6, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current7 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current7, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current8 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current8, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Current9 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit Current9, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD0 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD1 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD1, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD3 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD3, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD4 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD4, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD5 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD6 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD6, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD7 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD7, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD8 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD8, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPD9 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPD9, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit SPDt2 setting error,Please reset.</source>
        <translation>Error de ajuste: Limit SPDt2, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limit Volt setting error,Please reset.</source>
        <translation>Error de ajuste: Protección de subtensión, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Limited Current is out of range,Please input again.</source>
        <translation>Limitación de corriente: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Limited Current setting error,Please reset.</source>
        <translation>Error de ajuste: Limitación de corriente, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Mode setting error,Please reset.</source>
        <translation>Error de ajuste: Modo, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Pedal Type setting error,Please reset.</source>
        <translation>Error de ajuste: Sensor de pedaleo, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS0 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS10 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS15 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS20 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS25 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The ReturnKgS5 setting error,Please reset.</source>
        <translation>Error de ajuste: ReturnKgS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Slow-Start Mode setting error,Please reset.</source>
        <translation>Error de ajuste: Arranque suave, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The SpdMT setting error,Please reset.</source>
        <translation>Error de ajuste: SpdMT, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal is out of range,Please input again.</source>
        <translation>Señales de velocidad: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The SpdMeter Signal setting error,Please reset.</source>
        <translation>Error de ajuste: Señales de velocidad, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Speed Limited setting error,Please reset.</source>
        <translation>Error de ajuste: Velocidad máxima, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Start Current is out of range,Please input again.</source>
        <translation>Corriente de arranque: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Start Current setting error,Please reset.</source>
        <translation>Error de ajuste: Corriente de arranque, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Start Voltage is out of range,Please input again.</source>
        <translation>Tensión inicial: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Start Voltage setting error,Please reset.</source>
        <translation>Error de ajuste: Tensión inicial, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS0 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS10 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS15 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS20 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS25 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartDegreeS5 setting error,Please reset.</source>
        <translation>Error de ajuste: StartDegreeS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS0 setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS10 setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS15 setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS20 setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS25 setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The StartKgS5  setting error,Please reset.</source>
        <translation>Error de ajuste: StartKgS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Startup Dgree is out of range,Please input again.</source>
        <translation>Señales de arranque: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Startup Dgree setting error,Please reset.</source>
        <translation>Error de ajuste: Señales de arranque, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Stop Decay is out of range,Please input again.</source>
        <translation>Tiempo de caída: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Stop Decay setting error,Please reset.</source>
        <translation>Error de ajuste: Tiempo de caída, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Time of stop is out of range,Please input again.</source>
        <translation>Tiempo de parada: fuera de rango, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The Time of stop setting error,Please reset.</source>
        <translation>Error de ajuste: Tiempo de parada, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The Work Mode setting error,Please reset.</source>
        <translation>Error de ajuste: Modo de trabajo, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS0 setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS10 setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS15 setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS20  setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS25 setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The maxCurS5  setting error,Please reset.</source>
        <translation>Error de ajuste: maxCurS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS0 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS0, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS10 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS10, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS15 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS15, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS20 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS20, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS25 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS25, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>The minCurS5 setting error,Please reset.</source>
        <translation>Error de ajuste: minCurS5, vuelva a ajustarlo.</translation>
    </message>
    <message>
        <source>Throttle Handle Set successfully.</source>
        <translation>Acelerador configurado correctamente.</translation>
    </message>
    <message>
        <source>Torque Set successfully.</source>
        <translation>Par configurado correctamente.</translation>
    </message>
    <message>
        <source>Write The Basic Info CheckSum Error</source>
        <translation>Error de suma de comprobación al escribir: Básico</translation>
    </message>
    <message>
        <source>Write The Pedal Assist Info CheckSum Error</source>
        <translation>Error de suma de comprobación al escribir: Asistencia al pedaleo</translation>
    </message>
    <message>
        <source>Write The Throttle Handle Info CheckSum Error</source>
        <translation>Error de suma de comprobación al escribir: Acelerador</translation>
    </message>
    <message>
        <source>Write The Torque Info CheckSum Error</source>
        <translation>Error de suma de comprobación al escribir: Par</translation>
    </message>
</context>
<context>
    <name>PageBuilder</name>
    <message>
        <source>About Tq</source>
        <translation>Info de par</translation>
    </message>
</context>
<context>
    <name>PermissionHint</name>
    <message>
        <source>You have no permission to open %1</source>
        <translation>No tiene permiso para abrir %1</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Service Report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>&amp;Shop:</source>
        <translation>&amp;Taller:</translation>
    </message>
    <message>
        <source>The shop&apos;s name, kept for the next report</source>
        <translation>El nombre del taller, guardado para el próximo informe</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>The shop&apos;s address, kept for the next report</source>
        <translation>La dirección del taller, guardada para el próximo informe</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;écnico:</translation>
    </message>
    <message>
        <source>Who did the service</source>
        <translation>Quién hizo el servicio</translation>
    </message>
    <message>
        <source>&amp;Job or bike:</source>
        <translation>&amp;Orden o bicicleta:</translation>
    </message>
    <message>
        <source>The job number or the bike</source>
        <translation>El número de orden o la bicicleta</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>Free notes for the customer and the shop&apos;s records</source>
        <translation>Notas libres para el cliente y los registros del taller</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>The report as it will be saved or printed</source>
        <translation>El informe tal como se guardará o imprimirá</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>Guardar &amp;PDF…</translation>
    </message>
    <message>
        <source>Save &amp;HTML…</source>
        <translation>Guardar &amp;HTML…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <source>Save Service Report as PDF</source>
        <translation>Guardar el informe de servicio como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Service Report as HTML</source>
        <translation>Guardar el informe de servicio como HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>Archivos HTML (*.html)</translation>
    </message>
    <message>
        <source>Print Service Report</source>
        <translation>Imprimir el informe de servicio</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>No se pudo imprimir el informe</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>El idioma del programa</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Idioma del informe:</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Idioma del informe</translation>
    </message>
</context>
<context>
    <name>ReportTools</name>
    <message>
        <source>Service Re&amp;port…</source>
        <translation>&amp;Informe de servicio…</translation>
    </message>
    <message>
        <source>The values the controller reported; a field changed in the window but not written is listed apart.</source>
        <translation>Los valores que informó el controlador; un campo cambiado en la ventana pero no escrito se lista aparte.</translation>
    </message>
    <message>
        <source>The values the window&apos;s pages show; no controller is connected.</source>
        <translation>Los valores que muestran las páginas de la ventana; no hay ningún controlador conectado.</translation>
    </message>
    <message>
        <source>Before: the controller&apos;s values at the first Read Flash of this connection, %1.</source>
        <translation>Antes: los valores del controlador en el primer «Leer flash» de esta conexión, %1.</translation>
    </message>
    <message>
        <source>no Read Flash in this connection yet.</source>
        <translation>aún no hay ningún «Leer flash» en esta conexión.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Differences from the pages</source>
        <translation>Diferencias con las páginas</translation>
    </message>
    <message>
        <source>Space ticks or unticks a field; Apply Selected puts the ticked values of the backup into the pages without sending them.</source>
        <translation>Espacio marca o desmarca un campo; «Aplicar selección» lleva los valores marcados de la copia de seguridad a las páginas sin enviarlos.</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Aplicar selección</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages:</source>
        <translation>&amp;Diferencias con las páginas:</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages: none, the backup holds their values.</source>
        <translation>&amp;Diferencias con las páginas: ninguna, la copia de seguridad contiene sus valores.</translation>
    </message>
    <message>
        <source>&amp;Differences from the pages, %1 (the ticked ones are applied by Apply Selected):</source>
        <translation>&amp;Diferencias con las páginas, %1 (las marcadas las aplica «Aplicar selección»):</translation>
    </message>
    <message>
        <source>one field</source>
        <translation>un campo</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 campos</translation>
    </message>
    <message>
        <source>No backup has been made yet. Each completed Read Flash leaves one.</source>
        <translation>Aún no se ha hecho ninguna copia de seguridad. Cada «Leer flash» completado deja una.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Copias de seguridad, la más reciente primero:</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>&amp;Write Selected</source>
        <translation>&amp;Escribir selección</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Revisar cambios</translation>
    </message>
    <message>
        <source>Fields whose value differs from what the controller last reported. The ticked changes are written; the others stay in the pages, marked.</source>
        <translation>Campos cuyo valor difiere de lo último que informó el controlador. Los cambios marcados se escriben; los demás quedan en las páginas, señalados.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Per page, each changed field with the controller&apos;s value and the new one; Space ticks or unticks a row or a whole page.</source>
        <translation>Por página, cada campo cambiado con el valor del controlador y el nuevo; Espacio marca o desmarca una fila o una página entera.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Write Selected progress</source>
        <translation>Progreso de «Escribir selección»</translation>
    </message>
    <message>
        <source>Writes the ticked changes, page by page, and reads them back</source>
        <translation>Escribe los cambios marcados, página por página, y los vuelve a leer</translation>
    </message>
    <message>
        <source>No changes: the pages show what the controller reported.</source>
        <translation>Sin cambios: las páginas muestran lo que informó el controlador.</translation>
    </message>
</context>
<context>
    <name>ReviewTools</name>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrito</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>no escrito</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>releyendo</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>escrito y verificado</translation>
    </message>
    <message>
        <source>did not take</source>
        <translation>no se aplicó</translation>
    </message>
    <message>
        <source>&amp;Review Changes…</source>
        <translation>&amp;Revisar cambios…</translation>
    </message>
    <message>
        <source>The review was closed.</source>
        <translation>La revisión se cerró.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>El puerto se cerró.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or closed.</source>
        <translation>El puerto ha desaparecido: el dispositivo se desconectó o se cerró.</translation>
    </message>
    <message>
        <source>Stop &quot;Continuous Get&quot; first: its requests would cross the writes.</source>
        <translation>Detenga primero «Lectura continua»: sus peticiones se cruzarían con las escrituras.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>No se envió nada.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Bandrate:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Controller Info</source>
        <translation>Info del controlador</translation>
    </message>
    <message>
        <source>Bike:</source>
        <translation>Bicicleta:</translation>
    </message>
    <message>
        <source>&amp;Bike:</source>
        <translation>&amp;Bicicleta:</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message numerus="yes">
        <source>%n sample outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n muestra fuera de la banda de tensión de error de %1 a %2 mV, la primera %3 mV</numerusform>
            <numerusform>%n muestras fuera de la banda de tensión de error de %1 a %2 mV, la primera %3 mV</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples outside the Error Voltage band %1 to %2 mV, the first %3 mV</source>
        <translation>
            <numerusform>%n muestra fuera de la banda de tensión de error de %1 a %2 mV, la primera %3 mV</numerusform>
            <numerusform>%n muestras fuera de la banda de tensión de error de %1 a %2 mV, la primera %3 mV</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>el pico %1 mV está %2 mV por encima de la media en reposo %3 mV; subida mínima %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below the rest mean %3 mV; minimum rise %4 mV</source>
        <translation>el pico %1 mV está %2 mV por debajo de la media en reposo %3 mV; subida mínima %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV above Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>el pico %1 mV está %2 mV por encima de la tensión base %3 mV (reposo no medido); subida mínima %4 mV</translation>
    </message>
    <message>
        <source>peak %1 mV is %2 mV below Base Voltage %3 mV (rest not measured); minimum rise %4 mV</source>
        <translation>el pico %1 mV está %2 mV por debajo de la tensión base %3 mV (reposo no medido); subida mínima %4 mV</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse counted in %1 s</source>
        <translation>
            <numerusform>%n pulso contado en %1 s</numerusform>
            <numerusform>%n pulsos contados en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pulses counted in %1 s</source>
        <translation>
            <numerusform>%n pulso contado en %1 s</numerusform>
            <numerusform>%n pulsos contados en %1 s</numerusform>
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
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Service report: %1</source>
        <translation>Informe de servicio: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>no se pudo dibujar el PDF</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Technician:</source>
        <translation>Técnico:</translation>
    </message>
    <message>
        <source>Job or bike:</source>
        <translation>Orden o bicicleta:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Velocidad de línea</translation>
    </message>
    <message>
        <source>%1 bit/s</source>
        <translation>%1 bit/s</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Changed in this service</source>
        <translation>Cambiado en este servicio</translation>
    </message>
    <message>
        <source>Nothing to compare with: %1</source>
        <translation>Nada con lo que comparar: %1</translation>
    </message>
    <message>
        <source>No field changed.</source>
        <translation>Ningún campo cambiado.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Changed, not written to the controller</source>
        <translation>Cambiado, no escrito en el controlador</translation>
    </message>
    <message>
        <source>These values were changed in the window but not written: the controller still holds the first.</source>
        <translation>Estos valores se cambiaron en la ventana pero no se escribieron: el controlador aún contiene los primeros.</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>No escrito</translation>
    </message>
    <message>
        <source>1 sample from %1 to %2 (%3 s)</source>
        <translation>1 muestra de %1 a %2 (%3 s)</translation>
    </message>
    <message>
        <source>%1 samples from %2 to %3 (%4 s)</source>
        <translation>%1 muestras de %2 a %3 (%4 s)</translation>
    </message>
    <message>
        <source>Torque sensor</source>
        <translation>Sensor de par</translation>
    </message>
    <message>
        <source>Torque sensor readings over time</source>
        <translation>Lecturas del sensor de par en el tiempo</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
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
        <translation>%1, «%2»: %3 km/h supera los %4 km/h que permite la clase de bicicleta %5.</translation>
    </message>
    <message>
        <source>Write all the same?</source>
        <translation>¿Escribir de todos modos?</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
</context>
<context>
    <name>TorqueChart</name>
    <message>
        <source>Torque voltage (mV)</source>
        <translation>Tensión de par (mV)</translation>
    </message>
    <message>
        <source>Speed signals (count)</source>
        <translation>Señales de velocidad (número)</translation>
    </message>
    <message>
        <source>Level, high and low time (ms)</source>
        <translation>Nivel, tiempo alto y bajo (ms)</translation>
    </message>
    <message>
        <source>Torque chart</source>
        <translation>Gráfico de par</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>Hora (hh:mm:ss)</translation>
    </message>
    <message>
        <source>No samples in the last %1 s.</source>
        <translation>Ninguna muestra en los últimos %1 s.</translation>
    </message>
    <message>
        <source>1 sample in the last %1 s, at %2</source>
        <translation>1 muestra en los últimos %1 s, a las %2</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s, from %3 to %4</source>
        <translation>%1 muestras en los últimos %2 s, de %3 a %4</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>1 gap</source>
        <translation>1 interrupción</translation>
    </message>
    <message>
        <source>%1 gaps</source>
        <translation>%1 interrupciones</translation>
    </message>
</context>
<context>
    <name>TorqueChartDialog</name>
    <message>
        <source>1 sample</source>
        <translation>1 muestra</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>Torque Chart</source>
        <translation>Gráfico de par</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Grabar…</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Not recording.</source>
        <translation>Sin grabación.</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Recording stopped; the file holds %3.</source>
        <translation>No se pudo escribir %1: %2. Grabación detenida; el archivo contiene %3.</translation>
    </message>
    <message>
        <source>Recording to %1: %2.</source>
        <translation>Grabando en %1: %2.</translation>
    </message>
    <message>
        <source>Recorded %1 to %2.</source>
        <translation>Grabado en %2: %1.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>Record Torque Samples</source>
        <translation>Grabar muestras de par</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Guardar imagen del gráfico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>TorqueFigures</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>now</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 sample in the last %2 s</source>
        <translation>%1 muestra en los últimos %2 s</translation>
    </message>
    <message>
        <source>%1 samples in the last %2 s</source>
        <translation>%1 muestras en los últimos %2 s</translation>
    </message>
</context>
<context>
    <name>TorqueTools</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Torque &amp;Chart…</source>
        <translation>&amp;Gráfico de par…</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>No se pudo iniciar ningún navegador web para abrir %1</translation>
    </message>
</context>
<context>
    <name>ambrel-cli</name>
    <message>
        <source>no serial port found; name one with --port</source>
        <translation>no se encontró ningún puerto serie; indique uno con --port</translation>
    </message>
    <message>
        <source>more than one serial port; choose one with --port: %1</source>
        <translation>más de un puerto serie; elija uno con --port: %1</translation>
    </message>
    <message>
        <source>%1; the port is held by %2</source>
        <translation>%1; el puerto lo tiene %2</translation>
    </message>
    <message>
        <source>%1not checked against the controller&apos;s maximum current: %2</source>
        <translation>%1no comprobado frente a la corriente máxima del controlador: %2</translation>
    </message>
    <message>
        <source>the controller refused %1%2</source>
        <translation>el controlador rechazó %1%2</translation>
    </message>
    <message>
        <source>sample skipped: %1</source>
        <translation>muestra omitida: %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>detenido por una señal</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>abriendo %1</translation>
    </message>
    <message>
        <source>speed-switch request at %1 bit/s</source>
        <translation>petición de cambio de velocidad a %1 bit/s</translation>
    </message>
    <message>
        <source>damaged identity response: %1</source>
        <translation>respuesta de identidad dañada: %1</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s)</source>
        <translation>ningún controlador respondió (petición de cambio de velocidad a %1 bit/s)</translation>
    </message>
    <message>
        <source>no controller answered (speed-switch request at %1 bit/s, two cycles)</source>
        <translation>ningún controlador respondió (petición de cambio de velocidad a %1 bit/s, dos ciclos)</translation>
    </message>
    <message>
        <source>the %1 read</source>
        <translation>la lectura de %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leyendo %1</translation>
    </message>
    <message>
        <source>the torque read</source>
        <translation>la lectura del par</translation>
    </message>
    <message>
        <source>the %1 write</source>
        <translation>la escritura de %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>escribiendo %1</translation>
    </message>
    <message>
        <source>damaged response to %1 (%2); asking again</source>
        <translation>respuesta dañada a %1 (%2); se vuelve a preguntar</translation>
    </message>
    <message>
        <source>no answer to %1 within %2 ms</source>
        <translation>sin respuesta a %1 en %2 ms</translation>
    </message>
    <message>
        <source>damaged response to %1, twice: %2</source>
        <translation>respuesta dañada a %1, dos veces: %2</translation>
    </message>
    <message>
        <source>the port went away</source>
        <translation>el puerto desapareció</translation>
    </message>
    <message>
        <source>accepted up to %1</source>
        <translation>se acepta hasta %1</translation>
    </message>
    <message>
        <source>accepted %1 to %2</source>
        <translation>se acepta de %1 a %2</translation>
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
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the file gives %1</source>
        <translation>el archivo da %1</translation>
    </message>
    <message>
        <source>the controller holds %1</source>
        <translation>el controlador contiene %1</translation>
    </message>
    <message>
        <source>The file gives %1.</source>
        <translation>El archivo da %1.</translation>
    </message>
    <message>
        <source>The controller holds %1.</source>
        <translation>El controlador contiene %1.</translation>
    </message>
</context>
<context>
    <name>ambrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>reference, model or date (2026-12)</source>
        <translation>referencia, modelo o fecha (2026-12)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Bikes:</source>
        <translation>B&amp;icicletas:</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Última visita</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>&amp;Visits:</source>
        <translation>&amp;Visitas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Reads</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Writes</source>
        <translation>Escrituras</translation>
    </message>
    <message>
        <source>Select two visits (Ctrl+click or Shift+arrows) to compare them</source>
        <translation>Seleccione dos visitas (Ctrl+clic o Mayús+flechas) para compararlas</translation>
    </message>
    <message>
        <source>What was &amp;done:</source>
        <translation>Lo que se &amp;hizo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Co&amp;mparison:</source>
        <translation>Co&amp;mparación:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Más antigua</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Más reciente</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Apply Selected</source>
        <translation>&amp;Aplicar selección</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>(no reference)</source>
        <translation>(sin referencia)</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importado)</translation>
    </message>
    <message>
        <source>%1 %2 (hardware %3, firmware %4) on %5 at %6 bit/s, %7</source>
        <translation>%1 %2 (hardware %3, firmware %4) en %5 a %6 bit/s, %7</translation>
    </message>
    <message>
        <source>Select one visit to compare with the pages, or two visits to compare.</source>
        <translation>Seleccione una visita para compararla con las páginas, o dos visitas para compararlas.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The two hold the same values.</source>
        <translation>Las dos contienen los mismos valores.</translation>
    </message>
    <message>
        <source>%1 fields differ; Apply Selected puts the ticked values of %2 into the pages.</source>
        <translation>%1 campos difieren; «Aplicar selección» lleva los valores marcados de %2 a las páginas.</translation>
    </message>
    <message>
        <source>%1 values put into the pages; nothing was sent. Review Changes or a page&apos;s Write sends them.</source>
        <translation>%1 valores llevados a las páginas; no se envió nada. «Revisar cambios» o «Escribir» de una página los envía.</translation>
    </message>
    <message>
        <source>%1: %2 values read</source>
        <translation>%1: %2 valores leídos</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceptado</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>refused at %1</source>
        <translation>rechazado en %1</translation>
    </message>
    <message>
        <source>Write %1: %2</source>
        <translation>Escritura %1: %2</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Informe %1</translation>
    </message>
    <message>
        <source>Torque recording %1: %2 s, min %3, max %4, mean %5</source>
        <translation>Grabación de par %1: %2 s, mín %3, máx %4, media %5</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escrito</translation>
    </message>
    <message>
        <source>written, read back %1</source>
        <translation>escrito, releído %1</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>escrito y verificado</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(no leído)</translation>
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
        <translation>Este &amp;ordenador</translation>
    </message>
    <message>
        <source>Shop &amp;server</source>
        <translation>&amp;Servidor del taller</translation>
    </message>
    <message>
        <source>Shop server</source>
        <translation>Servidor del taller</translation>
    </message>
    <message>
        <source>Test Co&amp;nnection</source>
        <translation>Probar co&amp;nexión</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;écnico:</translation>
    </message>
    <message>
        <source>Keep the service history on:</source>
        <translation>Llevar el historial de servicio en:</translation>
    </message>
    <message>
        <source>An SQLite file in your data folder: %1</source>
        <translation>Un archivo SQLite en su carpeta de datos: %1</translation>
    </message>
    <message>
        <source>A PostgreSQL database that every workstation of the shop shares</source>
        <translation>Una base de datos PostgreSQL que comparten todos los puestos del taller</translation>
    </message>
    <message>
        <source>the local socket</source>
        <translation>el socket local</translation>
    </message>
    <message>
        <source>default (5432)</source>
        <translation>predeterminado (5432)</translation>
    </message>
    <message>
        <source>your login name</source>
        <translation>su nombre de usuario</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Base de &amp;datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>The password is not kept here: PostgreSQL&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>La contraseña no se guarda aquí: la proporciona el archivo de contraseñas de PostgreSQL (~/.pgpass) o su archivo de servicio.</translation>
    </message>
    <message>
        <source>Service Histor&amp;y</source>
        <translation>Historial de servi&amp;cio</translation>
    </message>
    <message>
        <source>AMBREL_HISTORY is set (%1): it is used instead of this setting.</source>
        <translation>AMBREL_HISTORY está definido (%1): se usa en lugar de este ajuste.</translation>
    </message>
    <message>
        <source>The shop server needs the name of its database.</source>
        <translation>El servidor del taller necesita el nombre de su base de datos.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Connected: %1 is ready (schema version %2).</source>
        <translation>Conectado: %1 está listo (versión de esquema %2).</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryTools</name>
    <message>
        <source>His&amp;tory…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>frame number or job</source>
        <translation>número de cuadro u orden</translation>
    </message>
    <message>
        <source>The bike&apos;s reference (frame number, job or customer reference) under which this visit is kept in the service history</source>
        <translation>La referencia de la bicicleta (número de cuadro, orden o referencia del cliente) con la que se guarda esta visita en el historial de servicio</translation>
    </message>
    <message>
        <source>History not recorded: %1</source>
        <translation>Historial no registrado: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::HistoryWorker</name>
    <message>
        <source>History: the backups were not all imported: %1</source>
        <translation>Historial: no se importaron todas las copias de seguridad: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::LanguagePreferencesPage</name>
    <message>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Idio&amp;ma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The programs speak the chosen language from their next start.</source>
        <translation>Los programas hablan el idioma elegido desde su próximo inicio.</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>ambrel::LinkStatusBar</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Check Connection…</source>
        <translation>Comprobar conexión…</translation>
    </message>
    <message>
        <source>Checks the port, its driver and permissions, and the controller&apos;s answer</source>
        <translation>Comprueba el puerto, su controlador de dispositivo y permisos, y la respuesta del controlador</translation>
    </message>
    <message>
        <source>Recording torque to %1</source>
        <translation>Grabando el par en %1</translation>
    </message>
    <message>
        <source>Link status: %1</source>
        <translation>Estado del enlace: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::MainWindow</name>
    <message>
        <source>Controller System</source>
        <translation>Sistema del controlador</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>ambrel::PreferencesTools</name>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferencias…</translation>
    </message>
</context>
<context>
    <name>ambrel::ReviewDialog</name>
    <message>
        <source>read this page first</source>
        <translation>lea primero esta página</translation>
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
        <translation>Historial no registrado: %1</translation>
    </message>
    <message>
        <source>A held record of an unknown kind (%1) is skipped.</source>
        <translation>Se omite un registro retenido de tipo desconocido (%1).</translation>
    </message>
    <message>
        <source>History: %n record held on this computer until the shop server answers.</source>
        <translation>Historial: %n registro retenido en este ordenador hasta que responda el servidor del taller.</translation>
    </message>
    <message>
        <source>History: %n records held on this computer until the shop server answers.</source>
        <translation>Historial: %n registros retenidos en este ordenador hasta que responda el servidor del taller.</translation>
    </message>
</context>
<context>
    <name>ambrel::history::HistoryStore</name>
    <message>
        <source>No history file is set.</source>
        <translation>No hay ningún archivo de historial definido.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: its folder cannot be made.</source>
        <translation>El historial %1 no se puede usar: no se puede crear su carpeta.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2</source>
        <translation>El historial %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The history server %1 cannot be reached: %2</source>
        <translation>No se puede acceder al servidor de historial %1: %2</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer Ambrel (schema version %2; this one knows %3): it is opened read-only.</source>
        <translation>El historial %1 lo escribió un Ambrel más reciente (versión de esquema %2; este conoce la %3): se abre en solo lectura.</translation>
    </message>
    <message>
        <source>there is no visit %1</source>
        <translation>no existe la visita %1</translation>
    </message>
    <message>
        <source>A bike&apos;s reference cannot be empty.</source>
        <translation>La referencia de una bicicleta no puede estar vacía.</translation>
    </message>
</context>
</TS>
