<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <location filename="../app/kit/AccessibleNames.cpp" line="92"/>
        <source>%1, %2</source>
        <comment>a control&apos;s name: its caption, then where it stands</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="41"/>
        <source>the catch log cannot be read</source>
        <translation>no se puede leer el diario de capturas</translation>
    </message>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="45"/>
        <source>its catches are not kept as the log keeps them</source>
        <translation>sus capturas no están guardadas como las guarda el diario</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="34"/>
        <location filename="../app/backup/BackupActions.cpp" line="93"/>
        <source>The Backup was NOT Made! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>¡NO se hizo la copia de seguridad! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="38"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
The backup takes %3. </source>
        <translation>¡Copia de seguridad hecha! <byte value="xd"/>
<byte value="xd"/>
Se copiaron %1 registros de captura en<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
La copia ocupa %3. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="68"/>
        <source>Second Backup Folder</source>
        <translation>Segunda carpeta de copias de seguridad</translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="72"/>
        <source>Backups are also written to<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Stop writing them there? </source>
        <translation>Las copias de seguridad también se guardan en<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Dejar de guardarlas allí? </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="81"/>
        <source>That is the backups folder beside the catch log. Choose a folder on another disk. </source>
        <translation>Esa es la carpeta de copias de seguridad que está junto al diario de capturas. Elija una carpeta en otro disco. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="98"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The day&apos;s backup will be written there too whenever the folder is there. </source>
        <translation>¡Copia de seguridad hecha! <byte value="xd"/>
<byte value="xd"/>
Se copiaron %1 registros de captura en<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
La copia del día también se guardará allí siempre que la carpeta esté disponible. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="120"/>
        <source>The second backup folder<byte value="xd"/>
%1<byte value="xd"/>
has had no backup for %2 days.<byte value="xd"/>
<byte value="xd"/>
Plug in its disk, or choose another folder with File &gt; Second Backup Folder... </source>
        <translation>La segunda carpeta de copias de seguridad<byte value="xd"/>
%1<byte value="xd"/>
lleva %2 días sin copias.<byte value="xd"/>
<byte value="xd"/>
Conecte su disco o elija otra carpeta con Archivo &gt; Segunda carpeta de copias de seguridad... </translation>
    </message>
</context>
<context>
    <name>BestsTable</name>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="17"/>
        <source>%1 (1 catch)</source>
        <translation>%1 (1 captura)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="18"/>
        <source>%1 (%2 catches)</source>
        <translation>%1 (%2 capturas)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="42"/>
        <source>Best</source>
        <comment>a column: what the catch is best at</comment>
        <translation>Récord</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="44"/>
        <source>Fish</source>
        <translation>Peces</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="45"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Bait</source>
        <translation>Cebo</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="53"/>
        <source>Most fish in one day</source>
        <translation>Más peces en un día</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="60"/>
        <source>Best month</source>
        <translation>Mejor mes</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="65"/>
        <source>Biggest multi-fish catch</source>
        <translation>Mayor captura múltiple</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="68"/>
        <source>Heaviest fish</source>
        <translation>Pez más pesado</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="72"/>
        <source>Biggest bag</source>
        <translation>Captura más pesada</translation>
    </message>
</context>
<context>
    <name>CatchCsv</name>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="91"/>
        <source>the file could not be written in full; the disk may be full</source>
        <translation>no se pudo escribir el archivo completo; puede que el disco esté lleno</translation>
    </message>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="126"/>
        <source>The catches could not be read from the database.</source>
        <translation>No se pudieron leer las capturas de la base de datos.</translation>
    </message>
</context>
<context>
    <name>CatchDetailsBox</name>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="44"/>
        <source>Length and Place: %1</source>
        <translation>Longitud y lugar: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="51"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="55"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="57"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="58"/>
        <source>Released</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="59"/>
        <source>Released:</source>
        <translation>Liberados:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="61"/>
        <source>Fish released</source>
        <translation>Peces liberados</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="64"/>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="66"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="68"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Latitud y longitud, p. ej. 41.5012, -81.6944, o un enlace de mapa</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="70"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="71"/>
        <source>Show on Map</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Length (%1):</source>
        <translation>Longitud (%1):</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Longest (%1):</source>
        <translation>El más largo (%1):</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="136"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="170"/>
        <source>Spot: %1</source>
        <translation>Punto de pesca: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="192"/>
        <source>Fish released must be a whole number.</source>
        <translation>Los peces liberados deben ser un número entero.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="227"/>
        <source>More fish released than caught.</source>
        <translation>Hay más peces liberados que capturados.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="235"/>
        <source>This position is %1 km from the spot of %2. Save it for this catch?</source>
        <translation>Esta posición está a %1 km del punto de pesca de %2. ¿Guardarla para esta captura?</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="276"/>
        <source>Type a position, or give this location one, to show it on a map.</source>
        <translation>Escriba una posición, o asigne una a este lugar, para mostrarla en un mapa.</translation>
    </message>
</context>
<context>
    <name>CatchExport</name>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="25"/>
        <source>The catches could not be read from the database.</source>
        <translation>No se pudieron leer las capturas de la base de datos.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="44"/>
        <source>Include where each fish was caught in the file?

Anyone who reads the file will see your spots.</source>
        <translation>¿Incluir en el archivo dónde se capturó cada pez?

Cualquiera que lea el archivo verá sus puntos de pesca.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="71"/>
        <source>The catches were NOT exported! 

%1
%2</source>
        <translation>¡NO se exportaron las capturas! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="79"/>
        <source>1 catch was exported to

%1</source>
        <translation>Se exportó 1 captura a

%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/exchange/CatchExport.cpp" line="80"/>
        <source>%n catches were exported to

%1</source>
        <translation>
            <numerusform>Se exportó %n captura a

%1</numerusform>
            <numerusform>Se exportaron %n capturas a

%1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="89"/>
        <source>No Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="92"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="93"/>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="95"/>
        <source>Export Catches</source>
        <translation>Exportar capturas</translation>
    </message>
</context>
<context>
    <name>CatchFields</name>
    <message>
        <location filename="../record/CatchFields.cpp" line="16"/>
        <source>Record number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="17"/>
        <source>Catch ID</source>
        <translation>ID de captura</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="17"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="19"/>
        <location filename="../record/CatchFields.cpp" line="20"/>
        <source>Water Type</source>
        <translation>Tipo de agua</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="21"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="23"/>
        <location filename="../record/CatchFields.cpp" line="24"/>
        <source>Catch Type</source>
        <translation>Tipo de captura</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Fish Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="27"/>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="29"/>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="31"/>
        <source>Catch Date</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="32"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="33"/>
        <source>Time Of Day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="34"/>
        <source>Time of Day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod Used</source>
        <translation>Caña usada</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod</source>
        <translation>Caña</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel Used</source>
        <translation>Carrete usado</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel</source>
        <translation>Carrete</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait Used</source>
        <translation>Cebo usado</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait</source>
        <translation>Cebo</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Charter Boat</source>
        <translation>Barco chárter</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Boat</source>
        <translation>Barco</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="43"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind Direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="47"/>
        <location filename="../record/CatchFields.cpp" line="48"/>
        <source>OS Temp</source>
        <translation>Temp. aire</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="49"/>
        <location filename="../record/CatchFields.cpp" line="50"/>
        <source>Water Temp</source>
        <translation>Temp. agua</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Water Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Depth</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty Caught</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="55"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CatchImport</name>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="100"/>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="112"/>
        <location filename="../exchange/CatchImport.cpp" line="534"/>
        <location filename="../exchange/CatchImport.cpp" line="606"/>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 names a catch field, %2 is a value of the file, %3 says why it cannot be read</extracomment>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="129"/>
        <source>%1 &quot;%2&quot; is not in the list: stored as %3, kept in the notes</source>
        <translation>%1 &quot;%2&quot; no está en la lista: se guarda como %3 y se conserva en las notas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="131"/>
        <source>%1 &quot;%2&quot; is not in the list: kept in the notes</source>
        <translation>%1 &quot;%2&quot; no está en la lista: se conserva en las notas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="139"/>
        <source>%1 &quot;%2&quot; differs from the whole file&apos;s %3: kept in the notes</source>
        <translation>%1 &quot;%2&quot; difiere del valor %3 de todo el archivo: se conserva en las notas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="184"/>
        <source>%1 holds a NUL character, which is left out</source>
        <translation>%1 contiene un carácter NUL, que se omite</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="188"/>
        <source>%1 holds bytes that cannot be read as text, stored as &quot;%2&quot;</source>
        <translation>%1 contiene bytes que no se pueden leer como texto; se guardan como &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="196"/>
        <source>%1 longer than %2 characters: kept whole in the notes</source>
        <translation>%1 tiene más de %2 caracteres: se conserva entero en las notas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="306"/>
        <source>fewer than one fish</source>
        <translation>menos de un pez</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="317"/>
        <source>later than today</source>
        <translation>posterior a hoy</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="353"/>
        <source>species &quot;%1&quot; read as %2</source>
        <translation>especie &quot;%1&quot; leída como %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="359"/>
        <source>Species</source>
        <extracomment>The catch field that names the kind of fish</extracomment>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="417"/>
        <source>more kept than caught</source>
        <translation>más retenidos que capturados</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="418"/>
        <location filename="../exchange/CatchImport.cpp" line="556"/>
        <source>more released than caught</source>
        <translation>más liberados que capturados</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="424"/>
        <source>%1 &quot;%2&quot; is every fish, but no number of fish is given: kept in the notes</source>
        <translation>%1 &quot;%2&quot; indica todos los peces, pero no se da el número de peces: se conserva en las notas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="433"/>
        <source>the released and kept columns disagree</source>
        <translation>las columnas de liberados y retenidos no concuerdan</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="443"/>
        <location filename="../exchange/CatchImport.cpp" line="576"/>
        <source>a longitude without a latitude</source>
        <translation>una longitud sin latitud</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="444"/>
        <location filename="../exchange/CatchImport.cpp" line="577"/>
        <source>a latitude without a longitude</source>
        <translation>una latitud sin longitud</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="452"/>
        <source>the position and the latitude and longitude are different places</source>
        <translation>la posición y la latitud y longitud son lugares distintos</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="503"/>
        <source>no catch date</source>
        <translation>sin fecha de captura</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="505"/>
        <source>no species</source>
        <translation>sin especie</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="537"/>
        <location filename="../exchange/CatchImport.cpp" line="608"/>
        <source>not a stored number</source>
        <translation>no es un número que se pueda guardar</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="548"/>
        <location filename="../exchange/CatchImport.cpp" line="568"/>
        <source>outside %1 to %2</source>
        <translation>fuera del intervalo de %1 a %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="611"/>
        <source>no catch ID</source>
        <translation>sin ID de captura</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="658"/>
        <source>it holds no rows</source>
        <translation>no contiene filas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="741"/>
        <source>empty row</source>
        <translation>fila vacía</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="746"/>
        <source>%1 cells where the header names %2</source>
        <translation>%1 celdas donde el encabezado nombra %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="754"/>
        <source>already in the log</source>
        <translation>ya está en el diario</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="761"/>
        <source>the catch ID or record number is in the file twice</source>
        <translation>el ID de captura o el número de registro aparece dos veces en el archivo</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="860"/>
        <source>Import of %1</source>
        <translation>Importación de %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="861"/>
        <source>Added: %1</source>
        <translation>Añadidas: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="862"/>
        <source>To add: %1 (nothing stored)</source>
        <translation>Por añadir: %1 (no se guardó nada)</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="863"/>
        <source>Skipped: %1</source>
        <translation>Omitidas: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="864"/>
        <source>Rejected: %1</source>
        <translation>Rechazadas: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="866"/>
        <source>Values kept in the notes: %1</source>
        <translation>Valores conservados en las notas: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="870"/>
        <source>Row %1 added: %2</source>
        <translation>Fila %1 añadida: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="871"/>
        <source>Row %1 skipped: %2</source>
        <translation>Fila %1 omitida: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="872"/>
        <source>Row %1 rejected: %2</source>
        <translation>Fila %1 rechazada: %2</translation>
    </message>
</context>
<context>
    <name>CatchListModel</name>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="99"/>
        <source>Weight (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="101"/>
        <source>OS Temp (°C)</source>
        <translation>Temp. aire (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="103"/>
        <source>Water Temp (°C)</source>
        <translation>Temp. agua (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="105"/>
        <source>Depth (m)</source>
        <translation>Profundidad (m)</translation>
    </message>
</context>
<context>
    <name>CatchPanel</name>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="240"/>
        <source> Wind Direction</source>
        <translation> Viento</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="151"/>
        <source> Water Type</source>
        <translation> Tipo de agua</translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation type="vanished">Agua dulce</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="vanished">Agua salada</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="170"/>
        <source> Lake or waterway where this catch was recorded </source>
        <translation> Lago o curso de agua donde se registró esta captura </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Location</source>
        <translation> Lugar</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Lake - River - Creek - Bayou - Pond - Ocean</source>
        <translation> Lago - Río - Arroyo - Marisma - Estanque - Mar</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="177"/>
        <source> Select date from the drop-down calendar </source>
        <translation> Seleccione la fecha en el calendario desplegable </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="178"/>
        <source> Catch Date</source>
        <translation> Fecha</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="191"/>
        <source> Catch Type</source>
        <translation> Tipo de captura</translation>
    </message>
    <message>
        <source>Single Fish</source>
        <translation type="vanished">Un solo pez</translation>
    </message>
    <message>
        <source>Multiple Fish</source>
        <translation type="vanished">Varios peces</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="202"/>
        <source> Weight</source>
        <translation> Peso</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="203"/>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="204"/>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="214"/>
        <source> Scroll list to select species </source>
        <translation> Desplácese por la lista para seleccionar la especie </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="215"/>
        <source> Fish Species</source>
        <translation> Especie</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="219"/>
        <source> Morning - Noon - Afternoot - Evening or time (AM/PM) </source>
        <translation> Mañana - Mediodía - Tarde - Anochecer u hora (AM/PM) </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="220"/>
        <source> Time Of Day</source>
        <translation> Hora del día</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="223"/>
        <source> Rod Used</source>
        <translation> Caña</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="226"/>
        <source> Reel Used</source>
        <translation> Carrete</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="229"/>
        <source> Bait Used</source>
        <translation> Cebo</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="232"/>
        <source> Name of charter boat </source>
        <translation> Nombre del barco de alquiler </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="233"/>
        <source> Charter Boat</source>
        <translation> Barco chárter</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="237"/>
        <source> Weather</source>
        <translation> Tiempo</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="244"/>
        <source> Outside temperature</source>
        <translation> Temperatura exterior (del aire)</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="245"/>
        <source> OS Temp</source>
        <translation> Temp. aire</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="252"/>
        <source> Water temperature at which the catch was made </source>
        <translation> Temperatura del agua en la que se hizo la captura </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="253"/>
        <source> Depth (in feet) at which the catch was made </source>
        <translation> Profundidad (en pies) a la que se hizo la captura </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="254"/>
        <source> Water Temp</source>
        <translation> Temp. agua</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="255"/>
        <source> Water Depth</source>
        <translation> Profundidad</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="277"/>
        <source> Number of fish caught </source>
        <translation> Número de peces capturados </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="278"/>
        <source> Qty Caught</source>
        <translation> Cantidad</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="283"/>
        <source> 250 characters max! </source>
        <translation> ¡250 caracteres como máximo! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="284"/>
        <source> Notes</source>
        <translation> Notas</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>OS Temp</source>
        <translation>Temperatura del aire</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Temp</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="60"/>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="198"/>
        <source>%1 cannot be stored: %2.</source>
        <translation>%1 no se puede guardar: %2.</translation>
    </message>
</context>
<context>
    <name>CatchRules</name>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="66"/>
        <source>Select Freshwater or Saltwater! </source>
        <translation>¡Seleccione agua dulce o agua salada! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="70"/>
        <source>Enter the location (lake, waterway, etc.) of this catch! </source>
        <translation>¡Introduzca el lugar (lago, curso de agua, etc.) de esta captura! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="71"/>
        <source>Enter location (lake, waterway, etc.) of this catch! </source>
        <translation>¡Introduzca el lugar (lago, curso de agua, etc.) de esta captura! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="76"/>
        <source>Select Single Fish or Multiple Fish Catch! </source>
        <translation>¡Seleccione captura de un solo pez o de varios peces! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="78"/>
        <source>Catch Date is later than current date! </source>
        <translation>¡La fecha de captura es posterior a la fecha actual! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="81"/>
        <source>Select a Fish Species! </source>
        <translation>¡Seleccione una especie! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="84"/>
        <source>Enter Weight of this fish! </source>
        <translation>¡Introduzca el peso de este pez! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="87"/>
        <source>Enter Time of Day this fish was caught! </source>
        <translation>¡Introduzca la hora del día en que se capturó este pez! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="90"/>
        <source>Select Weather condition! </source>
        <translation>¡Seleccione el tiempo que hacía! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="93"/>
        <source>Enter number of fish caught! </source>
        <translation>¡Introduzca el número de peces capturados! </translation>
    </message>
</context>
<context>
    <name>CatchSearch</name>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="139"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released, longest %7</source>
        <translation>%1 de %2 capturas, %3 peces, peso total %4, el más pesado %5, %6 liberados, el más largo %7</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="148"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released</source>
        <translation>%1 de %2 capturas, %3 peces, peso total %4, el más pesado %5, %6 liberados</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="156"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, longest %6</source>
        <translation>%1 de %2 capturas, %3 peces, peso total %4, el más pesado %5, el más largo %6</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="162"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5</source>
        <translation>%1 de %2 capturas, %3 peces, peso total %4, el más pesado %5</translation>
    </message>
</context>
<context>
    <name>CatchVocabularies</name>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="24"/>
        <source>Amberjack</source>
        <translation>Pez limón</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="25"/>
        <source>Barracuda</source>
        <translation>Barracuda</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="26"/>
        <source>Bass - Largemouth</source>
        <translation>Black bass - Boca grande</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="27"/>
        <source>Bass - Redeye</source>
        <translation>Black bass - Ojos rojos</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="28"/>
        <source>Bass - Shoal</source>
        <translation>Black bass - Shoal</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="29"/>
        <source>Bass - Smallmouth</source>
        <translation>Black bass - Boca pequeña</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="30"/>
        <source>Bass - Suwannee</source>
        <translation>Black bass - Suwannee</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="31"/>
        <source>Bluegill</source>
        <translation>Pez sol azul</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="32"/>
        <source>Bonito</source>
        <translation>Bonito</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="33"/>
        <source>Bowfin</source>
        <translation>Amia</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="34"/>
        <source>Bream</source>
        <translation>Brema</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="35"/>
        <source>Buffalo</source>
        <translation>Búfalo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="36"/>
        <source>Carp - Common</source>
        <translation>Carpa - Común</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="37"/>
        <source>Catfish - Blue</source>
        <translation>Bagre - Azul</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="38"/>
        <source>Catfish - Brown Bullhead</source>
        <translation>Bagre - Torito pardo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="39"/>
        <source>Catfish - Channel</source>
        <translation>Bagre - De canal</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="40"/>
        <source>Catfish - Flathead</source>
        <translation>Bagre - Cabeza plana</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="41"/>
        <source>Catfish - Spoonbill</source>
        <translation>Bagre - Espátula</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="42"/>
        <source>Catfish - White</source>
        <translation>Bagre - Blanco</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="43"/>
        <source>Catfish - Yellow Bullhead</source>
        <translation>Bagre - Torito amarillo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="44"/>
        <source>Cobia</source>
        <translation>Cobia</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="45"/>
        <source>Cod</source>
        <translation>Bacalao</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="46"/>
        <source>Croaker</source>
        <translation>Corvina</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="47"/>
        <source>Drum - Freshwater</source>
        <translation>Corvina - De agua dulce</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="48"/>
        <source>Flounder</source>
        <translation>Platija</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="49"/>
        <source>Gar - Alligator</source>
        <translation>Pejelagarto - Catán</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="50"/>
        <source>Gar - Florida</source>
        <translation>Pejelagarto - De Florida</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="51"/>
        <source>Gar - Longnose</source>
        <translation>Pejelagarto - Hocico largo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="52"/>
        <source>Gar - Spotted</source>
        <translation>Pejelagarto - Moteado</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="53"/>
        <source>Grayling - Arctic</source>
        <translation>Tímalo - Ártico</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="54"/>
        <source>Grouper</source>
        <translation>Mero</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="55"/>
        <source>Grouper - Yellowfin</source>
        <translation>Mero - Aleta amarilla</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="56"/>
        <source>Halibut</source>
        <translation>Fletán</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="57"/>
        <source>Mackerel</source>
        <translation>Caballa</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="58"/>
        <source>Mackerel - Spanish</source>
        <translation>Caballa - Carite atlántico</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="59"/>
        <source>Marlin - Blue</source>
        <translation>Marlín - Azul</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="60"/>
        <source>Marlin - Striped</source>
        <translation>Marlín - Rayado</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="61"/>
        <source>Muskie</source>
        <translation>Lucio almizclero</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="62"/>
        <source>Ocean Perch</source>
        <translation>Gallineta nórdica</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="63"/>
        <source>Paddlefish</source>
        <translation>Pez espátula</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="64"/>
        <source>Panfish - Bluegill</source>
        <translation>Pez sol - Agallas azules</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="65"/>
        <source>Panfish - Crappie</source>
        <translation>Pez sol - Crappie</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="66"/>
        <source>Panfish - Goggle Eye</source>
        <translation>Pez sol - Ojos saltones</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="67"/>
        <source>Panfish - Redbreast</source>
        <translation>Pez sol - Pecho rojo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="68"/>
        <source>Panfish - Redear</source>
        <translation>Pez sol - Oreja roja</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="69"/>
        <source>Panfish - Rock Bass</source>
        <translation>Pez sol - Perca de roca</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="70"/>
        <source>Perch</source>
        <translation>Perca</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="71"/>
        <source>Pickerel - Chain</source>
        <translation>Lucio - Cadena</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="72"/>
        <source>Pickerel - Redfin</source>
        <translation>Lucio - Aleta roja</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="73"/>
        <source>Pike - Northern</source>
        <translation>Lucio</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="74"/>
        <source>Pompano</source>
        <translation>Pámpano</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="75"/>
        <source>Sailfish</source>
        <translation>Pez vela</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="76"/>
        <source>Salmon - Atlantic</source>
        <translation>Salmón - Atlántico</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="77"/>
        <source>Salmon - Chinook</source>
        <translation>Salmón - Chinook</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="78"/>
        <source>Salmon - Chum</source>
        <translation>Salmón - Keta</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="79"/>
        <source>Salmon - Coho</source>
        <translation>Salmón - Coho</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="80"/>
        <source>Salmon - Sockeye</source>
        <translation>Salmón - Rojo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="81"/>
        <source>Sauger</source>
        <translation>Lucioperca - Canadiense</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="82"/>
        <source>Saugeye</source>
        <translation>Lucioperca - Híbrida</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="83"/>
        <source>Seatrout - Spotted</source>
        <translation>Corvina - Moteada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="84"/>
        <source>Sheepshead</source>
        <translation>Sargo chopa</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="85"/>
        <source>Skipjack</source>
        <translation>Alosa saltadora</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="86"/>
        <source>Snapper - Gray</source>
        <translation>Pargo - Gris</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="87"/>
        <source>Snapper - Red</source>
        <translation>Pargo - Rojo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="88"/>
        <source>Striper - Striped Bass</source>
        <translation>Lubina - Estriada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="89"/>
        <source>Striper - Sunshine Bass</source>
        <translation>Lubina - Híbrida</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="90"/>
        <source>Striper - White Bass</source>
        <translation>Lubina - Blanca</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="91"/>
        <source>Sturgeon - Atlantic</source>
        <translation>Esturión - Atlántico</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="92"/>
        <source>Sturgeon - Green</source>
        <translation>Esturión - Verde</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="93"/>
        <source>Sturgeon - Gulf</source>
        <translation>Esturión - Del Golfo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="94"/>
        <source>Sturgeon - Lake</source>
        <translation>Esturión - De lago</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="95"/>
        <source>Sturgeon - Shortnose</source>
        <translation>Esturión - Hocico corto</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="96"/>
        <source>Sunfish</source>
        <translation>Pez sol</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="97"/>
        <source>Swordfish</source>
        <translation>Pez espada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="98"/>
        <source>Tarpon</source>
        <translation>Tarpón</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="99"/>
        <source>Trout - Apache</source>
        <translation>Trucha - Apache</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="100"/>
        <source>Trout - Arctic Char</source>
        <translation>Trucha - Salvelino ártico</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="101"/>
        <source>Trout - Aurora</source>
        <translation>Trucha - Aurora</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="102"/>
        <source>Trout - Brook</source>
        <translation>Trucha - De arroyo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="103"/>
        <source>Trout - Brown</source>
        <translation>Trucha - Común</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="104"/>
        <source>Trout - Bull</source>
        <translation>Trucha - Toro</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="105"/>
        <source>Trout - Cut Throat</source>
        <translation>Trucha - Degollada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="106"/>
        <source>Trout - Dolly Varden</source>
        <translation>Trucha - Dolly Varden</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="107"/>
        <source>Trout - Gila</source>
        <translation>Trucha - Gila</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="108"/>
        <source>Trout - Golden</source>
        <translation>Trucha - Dorada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="109"/>
        <source>Trout - Lake</source>
        <translation>Trucha - De lago</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="110"/>
        <source>Trout - Rainbow</source>
        <translation>Trucha - Arcoíris</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="111"/>
        <source>Trout - Speckled</source>
        <translation>Trucha - Moteada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="112"/>
        <source>Trout - Steelhead</source>
        <translation>Trucha - Steelhead</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="113"/>
        <source>Trout - Tiger</source>
        <translation>Trucha - Tigre</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="114"/>
        <source>Tuna - Bigeye</source>
        <translation>Atún - Patudo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="115"/>
        <source>Tuna - Skipjack</source>
        <translation>Atún - Listado</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="116"/>
        <source>Tuna - Yellowfin</source>
        <translation>Atún - Rabil</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="117"/>
        <source>Walleye</source>
        <translation>Lucioperca - Americana</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="118"/>
        <source>Yellowtail</source>
        <translation>Medregal rabo amarillo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="119"/>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="127"/>
        <source>Clear - Cold</source>
        <translation>Despejado - Frío</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="128"/>
        <source>Clear - Cool</source>
        <translation>Despejado - Fresco</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="129"/>
        <source>Clear - Hot</source>
        <translation>Despejado - Caluroso</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="130"/>
        <source>Clear - Warm</source>
        <translation>Despejado - Cálido</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="131"/>
        <source>Clear - Mild</source>
        <translation>Despejado - Templado</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="132"/>
        <source>Clear - Humid</source>
        <translation>Despejado - Húmedo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="133"/>
        <source>Overcast</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="134"/>
        <source>Rain - Heavy</source>
        <translation>Lluvia - Fuerte</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="135"/>
        <source>Rain - Light</source>
        <translation>Lluvia - Débil</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="136"/>
        <source>Rain - Medium</source>
        <translation>Lluvia - Moderada</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="137"/>
        <source>Stormy - Cold</source>
        <translation>Tormenta - Frío</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="138"/>
        <source>Stormy - Hot</source>
        <translation>Tormenta - Calor</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="139"/>
        <source>Other - See Notes</source>
        <translation>Otro - Ver notas</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="147"/>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="148"/>
        <source>Northeast</source>
        <translation>Noreste</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="149"/>
        <source>Northwest</source>
        <translation>Noroeste</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="150"/>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="151"/>
        <source>Southeast</source>
        <translation>Sureste</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="152"/>
        <source>Southwest</source>
        <translation>Suroeste</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="153"/>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="154"/>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="159"/>
        <location filename="../app/stats/frmStats.cpp" line="243"/>
        <location filename="../app/stats/StatsCharts.cpp" line="245"/>
        <source>Freshwater</source>
        <translation>Agua dulce</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="160"/>
        <location filename="../app/stats/frmStats.cpp" line="244"/>
        <location filename="../app/stats/StatsCharts.cpp" line="246"/>
        <source>Saltwater</source>
        <translation>Agua salada</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="193"/>
        <source>Single Fish</source>
        <translation>Un solo pez</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="194"/>
        <source>Multiple Fish</source>
        <translation>Varios peces</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/BackupCommand.cpp" line="16"/>
        <source>The backup was NOT made: %1</source>
        <translation>NO se hizo la copia de seguridad: %1</translation>
    </message>
    <message>
        <location filename="../cli/CleanCommand.cpp" line="18"/>
        <source>The sound copy was NOT made: %1</source>
        <translation>NO se hizo la copia limpia: %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="51"/>
        <location filename="../cli/CommandLine.cpp" line="55"/>
        <location filename="../cli/PhotosCommand.cpp" line="161"/>
        <source>Usage: creelix-cli %1</source>
        <translation>Uso: creelix-cli %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="76"/>
        <source>The program&apos;s folder cannot be found, so neither can its database.</source>
        <translation>No se encuentra la carpeta del programa, así que tampoco su base de datos.</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="92"/>
        <source>%1 could not be brought up to this version of Creelix: %2</source>
        <translation>%1 no se pudo actualizar a esta versión de Creelix: %2</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="97"/>
        <source>%1 was brought up to this version of Creelix; as it was, it is kept in %2</source>
        <translation>%1 se actualizó a esta versión de Creelix; tal como estaba, se conserva en %2</translation>
    </message>
    <message>
        <location filename="../cli/ExportCommand.cpp" line="31"/>
        <source>The catches were NOT exported: %1: %2</source>
        <translation>NO se exportaron las capturas: %1: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="26"/>
        <source>--map %1: the field must be one of %2</source>
        <translation>--map %1: el campo debe ser uno de estos: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="35"/>
        <source>--map %1: the file has no column %2</source>
        <translation>--map %1: el archivo no tiene la columna %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="51"/>
        <source>--%1 must be %2.</source>
        <translation>--%1 debe ser %2.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="80"/>
        <source>--day-first and --month-first cannot both be given.</source>
        <translation>No se pueden indicar a la vez --day-first y --month-first.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="94"/>
        <location filename="../cli/PhotosCommand.cpp" line="45"/>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="108"/>
        <source>Some dates, such as %1, read either day first or month first: say which with --day-first or --month-first.</source>
        <translation>Algunas fechas, como %1, se pueden leer con el día primero o con el mes primero: indique cuál con --day-first o --month-first.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="119"/>
        <source>The catches in %1 could not be read.</source>
        <translation>No se pudieron leer las capturas de %1.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="128"/>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="83"/>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="64"/>
        <source>Some photos were not stored: %1</source>
        <translation>Algunas fotos no se guardaron: %1</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="107"/>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="116"/>
        <source>The photos in %1 could not be read.</source>
        <translation>No se pudieron leer las fotos de %1.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="134"/>
        <source>its picture could not be read with its position</source>
        <translation>no se pudo leer su imagen con su posición</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="135"/>
        <source>its picture could not be read</source>
        <translation>no se pudo leer su imagen</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="142"/>
        <source>%1 was NOT exported: %2</source>
        <translation>%1 NO se exportó: %2</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="145"/>
        <source>%1 is there already; it was not overwritten.</source>
        <translation>%1 ya existe; no se sobrescribió.</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="18"/>
        <source>The backup was NOT restored: %1: %2</source>
        <translation>NO se restauró la copia de seguridad: %1: %2</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="23"/>
        <source>The backup was NOT restored: %1</source>
        <translation>NO se restauró la copia de seguridad: %1</translation>
    </message>
</context>
<context>
    <name>CsvReading</name>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="141"/>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="153"/>
        <source>row %1 has a quote inside a cell that is not quoted, or text after a closing quote</source>
        <translation>la fila %1 tiene comillas dentro de una celda sin comillas, o texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="162"/>
        <source>a quoted cell is never closed</source>
        <translation>una celda entre comillas no se cierra nunca</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="247"/>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="251"/>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (little-endian)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="253"/>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (big-endian)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="262"/>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="264"/>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="266"/>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
</context>
<context>
    <name>DetailColumns</name>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="19"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="21"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Liberados</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="23"/>
        <source>Position</source>
        <comment>a column: where the fish was caught</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="62"/>
        <source>Yes</source>
        <extracomment>a catch of one fish whose fish went back</extracomment>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>DetailFilters</name>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="37"/>
        <source>Length at least</source>
        <translation>Longitud mínima</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="51"/>
        <source>Within, kilometres</source>
        <translation>A menos de, kilómetros</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="57"/>
        <source>Within, of the spot</source>
        <translation>A menos de, del punto de pesca</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="63"/>
        <source>km of</source>
        <extracomment>between the kilometres and the spot: &quot;Within [5] km of [Mill Pond]&quot;</extracomment>
        <translation>km de</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="67"/>
        <source>Released only</source>
        <translation>Solo liberados</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="101"/>
        <source>(any)</source>
        <translation>(cualquiera)</translation>
    </message>
</context>
<context>
    <name>DetailTables</name>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <source>Longest fish</source>
        <translation>Peces más largos</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="14"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="15"/>
        <location filename="../app/stats/DetailTables.cpp" line="50"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="16"/>
        <source>Bait</source>
        <translation>Cebo</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="28"/>
        <source>Fish released</source>
        <translation>Peces liberados</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="30"/>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Fish</source>
        <translation>Peces</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="31"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Liberados</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="32"/>
        <source>Rate</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="38"/>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="40"/>
        <source>%1%</source>
        <comment>a rate in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="49"/>
        <source>Spots</source>
        <translation>Puntos de pesca</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Catches</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="52"/>
        <source>Best bait</source>
        <translation>Mejor cebo</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="53"/>
        <source>Best month</source>
        <translation>Mejor mes</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../common/FileAccess.cpp" line="40"/>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="42"/>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 es una tubería, no un archivo</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="44"/>
        <source>%1 is a device, not a file</source>
        <translation>%1 es un dispositivo, no un archivo</translation>
    </message>
</context>
<context>
    <name>Fishbait</name>
    <message>
        <location filename="../fish/Fishbait.cpp" line="146"/>
        <source>The database cannot be found!  If the database has been <byte value="xd"/>
moved it must be relocated back to the original folder! </source>
        <translation>¡No se encuentra la base de datos!  Si la base de datos se ha <byte value="xd"/>
movido, ¡debe volver a ponerla en su carpeta original! </translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="228"/>
        <source>ERROR # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the Dynamic Link Library<byte value="xd"/>
Function: %3</source>
        <translation>ERROR n.º %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
En la biblioteca de enlace dinámico<byte value="xd"/>
Función: %3</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="339"/>
        <source>Delete this Catch Record?<byte value="xd"/>
<byte value="xd"/>
Once deleted it can&apos;t be recovered!</source>
        <translation>¿Eliminar este registro de captura?<byte value="xd"/>
<byte value="xd"/>
¡Una vez eliminado no se puede recuperar!</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="341"/>
        <source>** WARNING **</source>
        <translation>** ADVERTENCIA **</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="372"/>
        <source>Catches were saved while the import was being prepared.</source>
        <translation>Se guardaron capturas mientras se preparaba la importación.</translation>
    </message>
</context>
<context>
    <name>FolderPlacement</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="158"/>
        <source>it is not a folder that can be read</source>
        <translation>no es una carpeta que se pueda leer</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="186"/>
        <source>the catches and their photos cannot be read</source>
        <translation>no se pueden leer las capturas ni sus fotos</translation>
    </message>
</context>
<context>
    <name>FoundCatchesModel</name>
    <message>
        <location filename="../app/find/FoundCatchesModel.cpp" line="237"/>
        <source>Spot of %1</source>
        <translation>Punto de pesca de %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="44"/>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="48"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="50"/>
        <source>&amp;Forward &gt;</source>
        <translation>A&amp;delante &gt;</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="52"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
</context>
<context>
    <name>ImportColumns</name>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="23"/>
        <source>(ignore)</source>
        <extracomment>What a column of the file is read as: not at all</extracomment>
        <translation>(ignorar)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="25"/>
        <source>(add to notes)</source>
        <extracomment>What a column of the file is read as: a value kept in the catch&apos;s notes</extracomment>
        <translation>(añadir a las notas)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="26"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="27"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="29"/>
        <source>Released</source>
        <extracomment>How many fish were let go</extracomment>
        <translation>Liberados</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="31"/>
        <source>Kept</source>
        <extracomment>How many fish were kept</extracomment>
        <translation>Retenidos</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="32"/>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="33"/>
        <source>Longitude</source>
        <translation>Longitud geográfica</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="35"/>
        <source>Position</source>
        <extracomment>Where a fish was caught, latitude and longitude in one column</extracomment>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>ImportPlanModel</name>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="18"/>
        <source>Add</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="21"/>
        <source>Skip</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>Omitir</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="24"/>
        <source>REJECTED</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>RECHAZADA</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="34"/>
        <source>Weight (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="38"/>
        <source>OSTemp (°C)</source>
        <translation>Temp. aire (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="40"/>
        <source>WaterTemp (°C)</source>
        <translation>Temp. agua (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="42"/>
        <source>Depth (m)</source>
        <translation>Profundidad (m)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="173"/>
        <source>Import</source>
        <extracomment>Heading of the column that says whether a row is added, skipped or rejected</extracomment>
        <translation>Importación</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="176"/>
        <source>Row</source>
        <extracomment>Heading of the column of the rows&apos; numbers in the file</extracomment>
        <translation>Fila</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="178"/>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
</context>
<context>
    <name>MapLink</name>
    <message>
        <location filename="../app/kit/MapLink.cpp" line="13"/>
        <source>No web browser could be started. The map is at %1</source>
        <translation>No se pudo abrir ningún navegador web. El mapa está en %1</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="49"/>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="51"/>
        <source>Waxing Crescent</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="53"/>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="55"/>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="57"/>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="59"/>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="61"/>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="63"/>
        <source>Waning Crescent</source>
        <translation>Luna menguante</translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="19"/>
        <source>the database cannot be made (%1)</source>
        <translation>no se puede crear la base de datos (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="24"/>
        <source>the database cannot be written (%1)</source>
        <translation>no se puede escribir en la base de datos (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="37"/>
        <source>the database schema does not run (%1)</source>
        <translation>el esquema de la base de datos no se ejecuta (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="41"/>
        <source>the schema is not the one this version of Creelix understands</source>
        <translation>el esquema no es el que entiende esta versión de Creelix</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="56"/>
        <source>the schema %1 cannot be read (%2)</source>
        <translation>no se puede leer el esquema %1 (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="60"/>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="67"/>
        <source>a folder cannot be made in %1 (%2)</source>
        <translation>no se puede crear una carpeta en %1 (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="70"/>
        <source>the folder %1/bait cannot be made</source>
        <translation>no se puede crear la carpeta %1/bait</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="75"/>
        <source>the new folder cannot be moved to its place</source>
        <translation>no se puede mover la carpeta nueva a su sitio</translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="14"/>
        <source>Page %v of %m</source>
        <extracomment>%v is the page being made, %m how many there are.</extracomment>
        <translation>Página %v de %m</translation>
    </message>
</context>
<context>
    <name>PagedOutput</name>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="68"/>
        <source>The PDF could not be written.</source>
        <translation>No se pudo escribir el PDF.</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="116"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="117"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PhotoReading</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="223"/>
        <source>the file changed while the folder was read</source>
        <translation>el archivo cambió mientras se leía la carpeta</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="232"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="52"/>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="112"/>
        <location filename="../photos/PhotoBytes.cpp" line="71"/>
        <location filename="../photos/PhotoBytes.cpp" line="80"/>
        <location filename="../photos/PhotoBytes.cpp" line="197"/>
        <location filename="../photos/PictureLayout.cpp" line="17"/>
        <source>the picture is damaged</source>
        <translation>la imagen está dañada</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="48"/>
        <source>not a picture (JPEG, PNG or HEIC)</source>
        <translation>no es una imagen (JPEG, PNG o HEIC)</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="208"/>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="216"/>
        <source>the picture cannot be stored as JPEG</source>
        <translation>la imagen no se puede guardar como JPEG</translation>
    </message>
    <message>
        <location filename="../photos/PictureLayout.cpp" line="16"/>
        <source>the file ends before its picture does</source>
        <translation>el archivo termina antes que su imagen</translation>
    </message>
</context>
<context>
    <name>PhotoStrip</name>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="63"/>
        <source>Photos: %1</source>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="68"/>
        <source>Photos, %1</source>
        <translation>Fotos, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="69"/>
        <source>Drop or paste photos here; drag one to move it</source>
        <translation>Suelte o pegue fotos aquí; arrastre una para moverla</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos...</source>
        <translation>Añadir fotos...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos, %1</source>
        <translation>Añadir fotos, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove Photo, %1</source>
        <translation>Quitar foto, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View Photo, %1</source>
        <translation>Ver foto, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="98"/>
        <source>Add Photos</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="99"/>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.heic *.heif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Reading photos...</source>
        <translation>Leyendo fotos...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="182"/>
        <source>These files were not added:</source>
        <translation>Estos archivos no se añadieron:</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="189"/>
        <source>Pasted picture.jpg</source>
        <translation>Imagen pegada.jpg</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="192"/>
        <source>The picture was not added: %1</source>
        <translation>La imagen no se añadió: %1</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="14"/>
        <source>This picture cannot be shown: it is damaged.</source>
        <translation>Esta imagen no se puede mostrar: está dañada.</translation>
    </message>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="27"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="28"/>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="29"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="30"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="31"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="32"/>
        <source>State/Prov</source>
        <translation>Provincia/Estado</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="33"/>
        <source>Postal Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="34"/>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="45"/>
        <source>Last Name is missing! </source>
        <translation>¡Faltan los apellidos! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="46"/>
        <source>First Name is missing! </source>
        <translation>¡Falta el nombre! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="47"/>
        <source>Address is missing! </source>
        <translation>¡Falta la dirección! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="48"/>
        <source>City Name is missing! </source>
        <translation>¡Falta el nombre de la ciudad! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="49"/>
        <source>State/Prov is incomplete! </source>
        <translation>¡La provincia/estado está incompleta! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="50"/>
        <source>Postal (ZIP) Code is incomplete! </source>
        <translation>¡El código postal está incompleto! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="134"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="135"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Profile Information Saved! </source>
        <translation>¡Datos del perfil guardados! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Record Saved Successfully</source>
        <translation>Registro guardado correctamente</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="172"/>
        <source>Profile Record was NOT Saved! </source>
        <translation>¡NO se guardó el perfil! </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Longest fish</source>
        <translation type="vanished">Peces más largos</translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="vanished">Especie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="vanished">Longitud</translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="vanished">Fecha</translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="vanished">Lugar</translation>
    </message>
    <message>
        <source>Bait</source>
        <translation type="vanished">Cebo</translation>
    </message>
    <message>
        <source>Fish released</source>
        <translation type="vanished">Peces liberados</translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="vanished">Año</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="vanished">Peces</translation>
    </message>
    <message>
        <source>Released</source>
        <translation type="vanished">Liberados</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="vanished">Porcentaje</translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="vanished">Sin fecha</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="vanished">%1 %</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation type="vanished">Puntos de pesca</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation type="vanished">Capturas</translation>
    </message>
    <message>
        <source>Best bait</source>
        <translation type="vanished">Mejor cebo</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation type="vanished">Mejor mes</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="123"/>
        <source>Page</source>
        <extracomment>Printed before the page number at the foot of a report&apos;s page, as in &quot;Page 2 of 7&quot;; its place holds about five letters</extracomment>
        <translation>Pág.</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="127"/>
        <source>of</source>
        <extracomment>Printed between the page number and the number of pages, as in &quot;Page 2 of 7&quot;; its place holds about three letters</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="178"/>
        <source>Catch Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="181"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="183"/>
        <source>Boat Name</source>
        <translation>Barco</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="185"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="195"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="198"/>
        <source>WaterTemp</source>
        <extracomment>The water&apos;s temperature</extracomment>
        <translation>Temp. agua</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="200"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="390"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="202"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="205"/>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="208"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="210"/>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="211"/>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="215"/>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="216"/>
        <source>Time Of Day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="217"/>
        <source>Rod</source>
        <translation>Caña</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="221"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="224"/>
        <source>OS Temp</source>
        <extracomment>The outside (air) temperature</extracomment>
        <translation>Temp. aire</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="226"/>
        <source>Reel</source>
        <translation>Carrete</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="227"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="228"/>
        <source>Bait</source>
        <translation>Cebo</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="229"/>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="231"/>
        <source>Boat</source>
        <translation>Barco</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="235"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="274"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="276"/>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="332"/>
        <source>Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Registro de capturas</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="334"/>
        <source>  -  Catch Records</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Registros de capturas</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="343"/>
        <source>Saltwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Registro de capturas en agua salada</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="345"/>
        <source>  -  Saltwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Registro de capturas en agua salada</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="352"/>
        <source>Freshwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Registro de capturas en agua dulce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="354"/>
        <source>  -  Freshwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Registro de capturas en agua dulce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="362"/>
        <source>  -  Catch Records with Photos</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Registros de capturas con fotos</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="367"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="368"/>
        <source>Released</source>
        <translation>Liberados</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="370"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="379"/>
        <source>Species Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Registro de capturas por especie</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="381"/>
        <source>  -  Catch By Species</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Capturas por especie</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="26"/>
        <source>yes</source>
        <extracomment>Printed beside &quot;Released&quot; on a report for a fish that was let go</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="29"/>
        <source>%1 of %2</source>
        <extracomment>Fish released of fish caught, printed beside &quot;Released&quot; on a report: &quot;3 of 5&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="39"/>
        <location filename="../app/reports/ReportActions.cpp" line="45"/>
        <location filename="../app/reports/ReportActions.cpp" line="47"/>
        <source>No Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="41"/>
        <source>No Freshwater Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura en agua dulce! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="43"/>
        <source>No Saltwater Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura en agua salada! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="103"/>
        <source>Print the catches&apos; positions in this report?</source>
        <translation>¿Imprimir las posiciones de las capturas en este informe?</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="208"/>
        <source> - Found Catches</source>
        <extracomment>Follows the program&apos;s name in the title bar of a report of the catches Find Catches found</extracomment>
        <translation> - Capturas encontradas</translation>
    </message>
</context>
<context>
    <name>ReportPageView</name>
    <message>
        <location filename="../app/reports/ReportPageView.cpp" line="46"/>
        <source>Report page</source>
        <translation>Página del informe</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="59"/>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="60"/>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="61"/>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="62"/>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="72"/>
        <location filename="../app/reports/ReportPreview.cpp" line="73"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="76"/>
        <source>%1%</source>
        <extracomment>A zoom of the page, in per cent</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="78"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="80"/>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="138"/>
        <source>Page %1 of %2</source>
        <extracomment>%1 is the page shown, %2 the number of pages</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="190"/>
        <source>Saving the report as a PDF file...</source>
        <translation>Guardando el informe como archivo PDF...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="197"/>
        <source>The report was NOT saved as a PDF file! 

%1
%2</source>
        <translation>¡NO se guardó el informe como archivo PDF! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="207"/>
        <source>Printing the report...</source>
        <translation>Imprimiendo el informe...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="214"/>
        <source>The report was NOT printed! 

%1</source>
        <translation>¡NO se imprimió el informe! 

%1</translation>
    </message>
</context>
<context>
    <name>SoundCopy</name>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="91"/>
        <source>%1 is there already; name a new file</source>
        <translation>%1 ya existe; indique un archivo nuevo</translation>
    </message>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="97"/>
        <source>the log cannot be opened (%1)</source>
        <translation>no se puede abrir el diario (%1)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../app/shell/modMain.cpp" line="92"/>
        <source>ERROR #%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the: ModMain code module<byte value="xd"/>
Procedure: %3</source>
        <translation>ERROR n.º %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
En el módulo de código ModMain<byte value="xd"/>
Procedimiento: %3</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="141"/>
        <source>%1 is already running on this computer! </source>
        <translation>¡%1 ya se está ejecutando en este equipo! </translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="152"/>
        <source>Your catch log could not be made in<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>No se pudo crear su diario de capturas en<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix se cerrará ahora.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="160"/>
        <source>Database Not Found.<byte value="xd"/>
<byte value="xd"/>
The database must reside in the folder where it was originally installed.</source>
        <translation>No se encuentra la base de datos.<byte value="xd"/>
<byte value="xd"/>
La base de datos debe estar en la carpeta donde se instaló originalmente.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="163"/>
        <source> ERROR - DATABASE NOT FOUND</source>
        <translation> ERROR - NO SE ENCUENTRA LA BASE DE DATOS</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="179"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
could not be brought up to this version of Creelix: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>La base de datos de capturas<byte value="xd"/>
%1<byte value="xd"/>
no se pudo actualizar a esta versión de Creelix: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix se cerrará ahora.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="14"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
cannot be used: %2.</source>
        <translation>La base de datos de capturas<byte value="xd"/>
%1<byte value="xd"/>
no se puede usar: %2.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="18"/>
        <source>The file has been left as it is. Creelix will now close.</source>
        <translation>El archivo se ha dejado tal como está. Creelix se cerrará ahora.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="27"/>
        <source>The newest backup, %1, holds %2 catches.<byte value="xd"/>
<byte value="xd"/>
Restore it now? The file as it is will be kept in the backups folder.</source>
        <translation>La copia de seguridad más reciente, %1, contiene %2 capturas.<byte value="xd"/>
<byte value="xd"/>
¿Restaurarla ahora? El archivo tal como está se conservará en la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="40"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>¡NO se restauró el diario de capturas! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix se cerrará ahora.</translation>
    </message>
</context>
<context>
    <name>StatsCharts</name>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="51"/>
        <source>%1: 1 catch, %2 fish</source>
        <translation>%1: 1 captura, %2 peces</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="53"/>
        <source>%1: %2 catches, %3 fish</source>
        <translation>%1: %2 capturas, %3 peces</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="61"/>
        <source>%1: %2 fish in 1 catch</source>
        <translation>%1: %2 peces en 1 captura</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="63"/>
        <source>%1: %2 fish in %3 catches</source>
        <translation>%1: %2 peces en %3 capturas</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="75"/>
        <source>1 catch without a date</source>
        <translation>1 captura sin fecha</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="76"/>
        <source>%1 catches without a date</source>
        <translation>%1 capturas sin fecha</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="78"/>
        <source>1 catch without a clock time</source>
        <translation>1 captura sin hora</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="79"/>
        <source>%1 catches without a clock time</source>
        <translation>%1 capturas sin hora</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="81"/>
        <source>1 catch without a direction</source>
        <translation>1 captura sin dirección</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="82"/>
        <source>%1 catches without a direction</source>
        <translation>%1 capturas sin dirección</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="86"/>
        <source>1 catch without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>1 captura sin ella</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="88"/>
        <source>%1 catches without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>%1 capturas sin ella</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="98"/>
        <source>%1 (%2)</source>
        <comment>a chart&apos;s axis title, then the catches it leaves out</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="247"/>
        <source>Water type not given</source>
        <translation>Tipo de agua no indicado</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="259"/>
        <source>%1: %2 catches, %3 fish (%4 freshwater, %5 saltwater)</source>
        <translation>%1: %2 capturas, %3 peces (%4 en agua dulce, %5 en agua salada)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="275"/>
        <source>Month of %1</source>
        <translation>Mes de %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="276"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="278"/>
        <location filename="../app/stats/StatsCharts.cpp" line="286"/>
        <location filename="../app/stats/StatsCharts.cpp" line="308"/>
        <location filename="../app/stats/StatsCharts.cpp" line="318"/>
        <location filename="../app/stats/StatsCharts.cpp" line="363"/>
        <source>Catches (records)</source>
        <translation>Capturas (registros)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="285"/>
        <location filename="../app/stats/StatsCharts.cpp" line="441"/>
        <location filename="../app/stats/StatsCharts.cpp" line="454"/>
        <source>Fish (quantity summed)</source>
        <translation>Peces (cantidades sumadas)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="289"/>
        <location filename="../app/stats/StatsCharts.cpp" line="338"/>
        <location filename="../app/stats/StatsCharts.cpp" line="354"/>
        <source>Not given</source>
        <translation>No indicado</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="297"/>
        <location filename="../app/stats/StatsCharts.cpp" line="516"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="299"/>
        <source>Number</source>
        <extracomment>the measure of a chart of fish and catches side by side</extracomment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="329"/>
        <source>Hour of the day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="341"/>
        <source>Part of the day</source>
        <translation>Parte del día</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="343"/>
        <source>Part of the day (1 catch with a clock time are by the hour)</source>
        <translation>Parte del día (1 captura con hora figura por horas)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="344"/>
        <source>Part of the day (%1 catches with a clock time are by the hour)</source>
        <translation>Parte del día (%1 capturas con hora figuran por horas)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="357"/>
        <location filename="../app/stats/StatsCharts.cpp" line="522"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="372"/>
        <source>Wind direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="380"/>
        <source>N</source>
        <extracomment>the compass points of the wind rose</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="380"/>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="447"/>
        <source>%1 %2</source>
        <comment>a band of temperatures, its unit: 50-54 °F</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="452"/>
        <source>Water temperature, %1</source>
        <translation>Temperatura del agua, %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="464"/>
        <source>Moon phase</source>
        <translation>Fase lunar</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="514"/>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="518"/>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="520"/>
        <source>Part of Day</source>
        <translation>Parte del día</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="524"/>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="526"/>
        <source>Water Temp</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="528"/>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="560"/>
        <source>Catches per month</source>
        <translation>Capturas por mes</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="562"/>
        <source>Top %1 species by number of fish</source>
        <translation>Las %1 especies con más peces</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="564"/>
        <source>Catches by the hour</source>
        <translation>Capturas por hora</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="566"/>
        <source>Catches by part of the day</source>
        <translation>Capturas por parte del día</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="568"/>
        <source>Catches by weather</source>
        <translation>Capturas según el tiempo</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="570"/>
        <source>Catches by wind direction</source>
        <translation>Capturas por dirección del viento</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="572"/>
        <source>Fish by water temperature</source>
        <translation>Peces por temperatura del agua</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="574"/>
        <source>Catches by moon phase</source>
        <translation>Capturas por fase lunar</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="584"/>
        <source>None of these catches has a date.</source>
        <translation>Ninguna de estas capturas tiene fecha.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="586"/>
        <source>None of these catches gives a clock time.</source>
        <translation>Ninguna de estas capturas indica la hora.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="588"/>
        <source>None of these catches gives a wind direction.</source>
        <translation>Ninguna de estas capturas indica la dirección del viento.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="590"/>
        <source>None of these catches gives a water temperature.</source>
        <translation>Ninguna de estas capturas indica la temperatura del agua.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="596"/>
        <source>There are no catches to show.</source>
        <translation>No hay capturas que mostrar.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="654"/>
        <source>%1 %2</source>
        <comment>a chart&apos;s figure: its measure, its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="656"/>
        <source>%1: %2</source>
        <comment>a chart&apos;s row: its category, its figures</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatsChoice</name>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="12"/>
        <source>All time</source>
        <translation>Todo el historial</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="19"/>
        <source>%1 - %2</source>
        <extracomment>a period of days, from a date to a date</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="26"/>
        <source>%1, both waters</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, agua dulce y salada</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="29"/>
        <source>%1, freshwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, agua dulce</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="32"/>
        <source>%1, saltwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, agua salada</translation>
    </message>
</context>
<context>
    <name>StatsPrintout</name>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="180"/>
        <source>Statistics and Personal Bests</source>
        <translation>Estadísticas y récords personales</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="190"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="220"/>
        <source>Personal bests (continued)</source>
        <translation>Récords personales (continuación)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="221"/>
        <source>Personal bests</source>
        <translation>Récords personales</translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="216"/>
        <source>no such date</source>
        <translation>esa fecha no existe</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="220"/>
        <source>the time after the date cannot be read</source>
        <translation>no se puede leer la hora que sigue a la fecha</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="242"/>
        <location filename="../exchange/ValueRules.cpp" line="253"/>
        <location filename="../exchange/ValueRules.cpp" line="262"/>
        <location filename="../exchange/ValueRules.cpp" line="267"/>
        <location filename="../exchange/ValueRules.cpp" line="271"/>
        <source>not a weight</source>
        <translation>no es un peso</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="275"/>
        <source>a weight cannot be below nothing</source>
        <translation>un peso no puede ser negativo</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="277"/>
        <source>more than %1 pounds</source>
        <translation>más de %1 libras</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="296"/>
        <source>not a temperature</source>
        <translation>no es una temperatura</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="300"/>
        <source>a temperature out of reach (%1 °F)</source>
        <translation>una temperatura imposible (%1 °F)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="315"/>
        <source>not a depth</source>
        <translation>no es una profundidad</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="319"/>
        <source>a depth out of reach (%1 feet)</source>
        <translation>una profundidad imposible (%1 pies)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="333"/>
        <source>not a length</source>
        <translation>no es una longitud</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="391"/>
        <source>not yes, no or a number of fish</source>
        <translation>no es sí, no ni un número de peces</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="400"/>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="407"/>
        <source>%1 does not fit its box</source>
        <translation>%1 no cabe en su casilla</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="429"/>
        <source>day and month could be swapped</source>
        <translation>el día y el mes podrían estar intercambiados</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="458"/>
        <source>not a date</source>
        <translation>no es una fecha</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="39"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="50"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="73"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>frmAddOwner</name>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="25"/>
        <source>User Profile</source>
        <translation>Perfil de usuario</translation>
    </message>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="27"/>
        <source>This only needs to be done on first use</source>
        <translation>Esto solo hay que hacerlo la primera vez</translation>
    </message>
</context>
<context>
    <name>frmAttachPhotos</name>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="45"/>
        <source>already attached to %1</source>
        <translation>ya adjunta a %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="49"/>
        <source>no date taken</source>
        <translation>sin fecha de toma</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>no catch on %1</source>
        <translation>ninguna captura el %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="53"/>
        <source>not stored: %1</source>
        <translation>no guardada: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="64"/>
        <source>Attach Photos from Folder</source>
        <translation>Adjuntar fotos de una carpeta</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="68"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="69"/>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="73"/>
        <source>Where each photo goes</source>
        <translation>Adónde va cada foto</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Catch</source>
        <translation>Captura</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="82"/>
        <source>&amp;Attach</source>
        <translation>&amp;Adjuntar</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="88"/>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="104"/>
        <source>Folder of Photos</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="122"/>
        <source>The folder could not be read: %1</source>
        <translation>No se pudo leer la carpeta: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="139"/>
        <source>%1 photos to attach, %2 attached already, %3 not placed</source>
        <translation>Fotos por adjuntar: %1; ya adjuntas: %2; sin asignar: %3</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Attaching photos...</source>
        <translation>Adjuntando fotos...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="167"/>
        <source>%1 photos attached.</source>
        <translation>Fotos adjuntadas: %1.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="170"/>
        <source>%1 of %2 photos attached. The others are marked in the list.</source>
        <translation>Se adjuntaron %1 de %2 fotos. Las demás están marcadas en la lista.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="171"/>
        <source>%1 of %2 photos attached. The others are marked in the list.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Se adjuntaron %1 de %2 fotos. Las demás están marcadas en la lista.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>frmBringBack</name>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="43"/>
        <source>Bring Back Catches</source>
        <translation>Recuperar capturas</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="46"/>
        <source>Catches in the backup made %1 that the catch log lacks, or holds changed. Tick the ones to bring back: each is added to the log, under its own catch ID when no catch holds it, else under a new one. Nothing in the log is changed or removed.</source>
        <translation>Capturas de la copia de seguridad hecha el %1 que faltan en el diario de capturas o que este tiene modificadas. Marque las que quiera recuperar: cada una se añade al diario con su propio ID de captura si ninguna otra captura lo tiene, o si no con uno nuevo. No se modifica ni se elimina nada del diario.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch ID</source>
        <translation>ID de captura</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch Date</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>In the Log</source>
        <translation>En el diario</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>changed</source>
        <extracomment>The catch as the log holds it, under &quot;In the Log&quot;: held changed, or not held at all.</extracomment>
        <translation>modificada</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="81"/>
        <source>Tick &amp;All</source>
        <translation>Marcar &amp;todas</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="83"/>
        <source>&amp;Bring Back</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="119"/>
        <source>%1 of %2 ticked</source>
        <translation>%1 de %2 marcadas</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="135"/>
        <source>The Catches were NOT Brought Back! Nothing was stored.<byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>¡NO se recuperaron las capturas! No se guardó nada.<byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="139"/>
        <source>Catches Brought Back! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were added to the catch log: %2 </source>
        <translation>¡Capturas recuperadas! <byte value="xd"/>
<byte value="xd"/>
Se añadieron %1 registros de captura al diario de capturas: %2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="153"/>
        <source>This Backup cannot be Read! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>¡Esta copia de seguridad no se puede leer! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="159"/>
        <source>The catch log holds every catch of the backup made %1, as it is there. </source>
        <translation>El diario de capturas contiene todas las capturas de la copia de seguridad hecha el %1, tal como están en ella. </translation>
    </message>
</context>
<context>
    <name>frmCatch</name>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="46"/>
        <source> ERROR</source>
        <translation> ERROR</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="61"/>
        <source>[ Add New Catch ]</source>
        <translation>[ Añadir nueva captura ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="63"/>
        <source>[ Update Catch ]</source>
        <translation>[ Actualizar captura ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="74"/>
        <location filename="../app/catch/frmCatch.cpp" line="83"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="75"/>
        <source>Clear, Add New Catch</source>
        <translation>Limpiar, Añadir nueva captura</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="76"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="84"/>
        <source>Clear, Update Catch</source>
        <translation>Limpiar, Actualizar captura</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="85"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="86"/>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="94"/>
        <source>Close This Form</source>
        <translation>Cerrar este formulario</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="122"/>
        <location filename="../app/catch/frmCatch.cpp" line="124"/>
        <source>Add New Catch</source>
        <translation>Añadir nueva captura</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="128"/>
        <location filename="../app/catch/frmCatch.cpp" line="130"/>
        <source>Update Catch</source>
        <translation>Actualizar captura</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="200"/>
        <source> Click on a record to select </source>
        <translation> Haga clic en un registro para seleccionarlo </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="201"/>
        <source>Catches</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="366"/>
        <source>Catch Record was NOT Saved! </source>
        <translation>¡NO se guardó el registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="372"/>
        <source>New Catch Record Saved! <byte value="xd"/>
<byte value="xd"/>
Do you want to add another Catch record? </source>
        <translation>¡Nuevo registro de captura guardado! <byte value="xd"/>
<byte value="xd"/>
¿Desea añadir otro registro de captura? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="373"/>
        <source>Record Saved Successfully</source>
        <translation>Registro guardado correctamente</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="389"/>
        <source>Use the moment this photo was taken, %1 %2, for this catch?</source>
        <translation>¿Usar para esta captura el momento en que se tomó esta foto, %1 %2?</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="434"/>
        <source>Select a record to update! </source>
        <translation>¡Seleccione un registro para actualizarlo! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="448"/>
        <source>Catch Record was NOT Updated! </source>
        <translation>¡NO se actualizó el registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="455"/>
        <source>Catch Record Updated! <byte value="xd"/>
<byte value="xd"/>
Do you want to edit another Catch record? </source>
        <translation>¡Registro de captura actualizado! <byte value="xd"/>
<byte value="xd"/>
¿Desea modificar otro registro de captura? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="456"/>
        <source>Record Updated Successfully</source>
        <translation>Registro actualizado correctamente</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="467"/>
        <source>Select a record to delete! </source>
        <translation>¡Seleccione un registro para eliminarlo! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="474"/>
        <source>Catch Record was NOT Deleted! </source>
        <translation>¡NO se eliminó el registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="481"/>
        <source>Catch Record Deleted! <byte value="xd"/>
<byte value="xd"/>
Do you want to delete another Catch record? </source>
        <translation>¡Registro de captura eliminado! <byte value="xd"/>
<byte value="xd"/>
¿Desea eliminar otro registro de captura? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="482"/>
        <source>Record Removed Successfully</source>
        <translation>Registro eliminado correctamente</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="498"/>
        <source>Are you sure you want to close this form? </source>
        <translation>¿Seguro que desea cerrar este formulario? </translation>
    </message>
</context>
<context>
    <name>frmEditOwner</name>
    <message>
        <location filename="../app/profile/frmEditOwner.cpp" line="31"/>
        <source>Update User Profile</source>
        <translation>Actualizar perfil de usuario</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <location filename="../app/find/frmFind.cpp" line="57"/>
        <source>(any)</source>
        <translation>(cualquiera)</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="162"/>
        <source>Find Catches</source>
        <translation>Buscar capturas</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="184"/>
        <source> Double-click a catch to open it in the catch window </source>
        <translation> Haga doble clic en una captura para abrirla en la ventana de capturas </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="185"/>
        <source>Found catches</source>
        <translation>Capturas encontradas</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="193"/>
        <source>&amp;Preview...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="195"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="197"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="277"/>
        <source> Clear this filter </source>
        <translation> Borrar este filtro </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="292"/>
        <source>Clear %1</source>
        <comment>a filter&apos;s clear button; %1 is the filter&apos;s caption</comment>
        <translation>Borrar %1</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="305"/>
        <source>Words to find</source>
        <translation>Palabras a buscar</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="315"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="319"/>
        <source>Water Type</source>
        <translation>Tipo de agua</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="323"/>
        <source>Catch Type</source>
        <translation>Tipo de captura</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="345"/>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="358"/>
        <source>All</source>
        <extracomment>the dates filter: every date</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="359"/>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="360"/>
        <source>Last year</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="361"/>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="362"/>
        <source>From - To</source>
        <translation>Desde - Hasta</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="378"/>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="380"/>
        <source>Dates from</source>
        <translation>Fechas desde</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="381"/>
        <source>Dates to</source>
        <translation>Fechas hasta</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="399"/>
        <source>lb</source>
        <comment>pounds</comment>
        <translation>lb</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="400"/>
        <source>oz</source>
        <comment>ounces</comment>
        <translation>oz</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="412"/>
        <source>Weight at least</source>
        <translation>Peso mínimo</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="417"/>
        <source>Weight at least, pounds</source>
        <translation>Peso mínimo, libras</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="418"/>
        <source>Weight at least, ounces</source>
        <translation>Peso mínimo, onzas</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="419"/>
        <source>Weight at least, kilograms</source>
        <translation>Peso mínimo, kilogramos</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="422"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="424"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="426"/>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="428"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="433"/>
        <source>Has photos</source>
        <translation>Con fotos</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="441"/>
        <source>Length at least</source>
        <translation>Longitud mínima</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="444"/>
        <source>Within</source>
        <extracomment>a filter: the catches within some kilometres of a spot</extracomment>
        <translation>A menos de</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="689"/>
        <source>No Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="709"/>
        <source>Ticked: %1</source>
        <translation>Marcadas: %1</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="760"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="763"/>
        <source>Photo of the chosen catch</source>
        <translation>Foto de la captura elegida</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="764"/>
        <source> Click to see the photo large </source>
        <translation> Haga clic para ver la foto en grande </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="842"/>
        <source>No photo</source>
        <translation>Sin foto</translation>
    </message>
</context>
<context>
    <name>frmFishPic</name>
    <message>
        <location filename="../app/shell/frmFishPic.cpp" line="30"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="94"/>
        <source>From the file</source>
        <extracomment>A water or catch type taken from each row&apos;s own column rather than one for the whole file</extracomment>
        <translation>Del archivo</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="131"/>
        <source>Import Catches</source>
        <translation>Importar capturas</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="134"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="135"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="147"/>
        <source>The File</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="148"/>
        <source>Choose the CSV file that holds your catches. Check that its first rows look right below; if not, change how the file is read.</source>
        <translation>Elija el archivo CSV que contiene sus capturas. Compruebe abajo que sus primeras filas se ven bien; si no, cambie cómo se lee el archivo.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="153"/>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="179"/>
        <source>First row is a &amp;header</source>
        <translation>La primera fila es un &amp;encabezado</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="196"/>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="202"/>
        <source>&amp;Delimiter:</source>
        <translation>Se&amp;parador:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="204"/>
        <source>&amp;Encoding:</source>
        <translation>C&amp;odificación:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="218"/>
        <source>The first rows, as read:</source>
        <translation>Las primeras filas, tal como se leen:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="228"/>
        <source>The Columns</source>
        <translation>Las columnas</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="230"/>
        <source>Choose the catch field each column holds. A column left at (ignore) is not imported; one added to the notes is kept there under its name.</source>
        <extracomment>&quot;(ignore)&quot; is the choice of a column&apos;s catch field that leaves the column out</extracomment>
        <translation>Elija el campo de captura que contiene cada columna. Una columna que se deja en (ignorar) no se importa; una añadida a las notas se conserva allí con su nombre.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="239"/>
        <source>&amp;Water type of every catch:</source>
        <translation>&amp;Tipo de agua de todas las capturas:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="241"/>
        <source>Catch t&amp;ype:</source>
        <translation>Tipo de ca&amp;ptura:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Sample values</source>
        <translation>Valores de ejemplo</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Catch field</source>
        <translation>Campo de captura</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="255"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="258"/>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="263"/>
        <location filename="../app/exchange/frmImport.cpp" line="554"/>
        <source>&amp;Day first</source>
        <translation>&amp;Día primero</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="265"/>
        <location filename="../app/exchange/frmImport.cpp" line="558"/>
        <source>&amp;Month first</source>
        <translation>&amp;Mes primero</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="290"/>
        <source>The Catches</source>
        <translation>Las capturas</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="291"/>
        <source>Every row of the file as it will be stored, with its problems. Nothing is stored until you click Import.</source>
        <translation>Cada fila del archivo tal como se guardará, con sus problemas. No se guarda nada hasta que haga clic en Importar.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="298"/>
        <source>Catches as they will be stored</source>
        <translation>Capturas tal como se guardarán</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="320"/>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="321"/>
        <source>The catches were imported. What was added, skipped and rejected:</source>
        <translation>Se importaron las capturas. Lo que se añadió, se omitió y se rechazó:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="324"/>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="327"/>
        <source>&amp;Save Report...</source>
        <translation>&amp;Guardar informe...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>Choose a CSV File</source>
        <translation>Elegir un archivo CSV</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="451"/>
        <source>This file cannot be read: %1</source>
        <translation>Este archivo no se puede leer: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="486"/>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="552"/>
        <source>Dates such as %1 can be read two ways. Which comes first in this file?</source>
        <translation>Las fechas como %1 se pueden leer de dos formas. ¿Qué va primero en este archivo?</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="556"/>
        <source>&amp;Day first (%1)</source>
        <extracomment>%1 is a date of the file read day first</extracomment>
        <translation>&amp;Día primero (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="560"/>
        <source>&amp;Month first (%1)</source>
        <extracomment>%1 is a date of the file read month first</extracomment>
        <translation>&amp;Mes primero (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="589"/>
        <source>To add: %1      To skip: %2      Rejected: %3      Nothing to import.</source>
        <translation>Por añadir: %1      Por omitir: %2      Rechazadas: %3      Nada que importar.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="590"/>
        <source>To add: %1      To skip: %2      Rejected: %3</source>
        <translation>Por añadir: %1      Por omitir: %2      Rechazadas: %3</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="596"/>
        <source>The catches in your log could not be read! 

Nothing can be imported now.</source>
        <translation>¡No se pudieron leer las capturas de su diario! 

Ahora no se puede importar nada.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="608"/>
        <source>The catches were NOT imported! Nothing was stored.

%1</source>
        <translation>¡NO se importaron las capturas! No se guardó nada.

%1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="623"/>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="624"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="626"/>
        <source>Report Saved! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>¡Informe guardado! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="636"/>
        <source>The report was NOT saved! 

%1
%2</source>
        <translation>¡NO se guardó el informe! 

%1
%2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="133"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="134"/>
        <source>Add New Catch</source>
        <translation>Añadir nueva captura</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="136"/>
        <source>&amp;Find Catches...</source>
        <translation>&amp;Buscar capturas...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="139"/>
        <source>&amp;Export Catches...</source>
        <translation>&amp;Exportar capturas...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="140"/>
        <source>&amp;Import Catches...</source>
        <translation>&amp;Importar capturas...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="141"/>
        <source>A&amp;ttach Photos from Folder...</source>
        <translation>Adjuntar &amp;fotos de una carpeta...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="143"/>
        <source>&amp;Back Up Now</source>
        <translation>Hacer &amp;copia de seguridad ahora</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="144"/>
        <source>&amp;Restore From Backup...</source>
        <translation>&amp;Restaurar desde copia de seguridad...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="146"/>
        <source>&amp;Second Backup Folder...</source>
        <translation>&amp;Segunda carpeta de copias de seguridad...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="148"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="150"/>
        <source>&amp;Utilities</source>
        <translation>&amp;Utilidades</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="151"/>
        <source>Update Your Profile</source>
        <translation>Actualizar su perfil</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="153"/>
        <source>Fish - External Anatomy</source>
        <translation>Peces - Anatomía externa</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="155"/>
        <source>Fish - Internal Anatomy</source>
        <translation>Peces - Anatomía interna</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="158"/>
        <source>Species of Your &amp;Own...</source>
        <translation>&amp;Especies propias...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="159"/>
        <source>S&amp;pots...</source>
        <translation>&amp;Puntos de pesca...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="161"/>
        <source>Units and &amp;Language...</source>
        <translation>Unidades e &amp;idioma...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="163"/>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="172"/>
        <source>Catch Records</source>
        <translation>Registros de capturas</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="174"/>
        <source>Freshwater Catch Records</source>
        <translation>Registros de capturas en agua dulce</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="176"/>
        <source>Saltwater Catch Records</source>
        <translation>Registros de capturas en agua salada</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="178"/>
        <source>Species Catch Records</source>
        <translation>Registros de capturas por especie</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="182"/>
        <source>&amp;Statistics and Personal Bests...</source>
        <translation>&amp;Estadísticas y récords personales...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="184"/>
        <source>Catch Records with Photos</source>
        <translation>Registros de capturas con fotos</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="186"/>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="187"/>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="190"/>
        <source>Tile Horizontally</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="193"/>
        <source>Tile Vertically</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="196"/>
        <source>Arrange Icons</source>
        <translation>Organizar iconos</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="200"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="201"/>
        <source>Creelix Help</source>
        <translation>Ayuda de Creelix</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="203"/>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="205"/>
        <source>About Creelix</source>
        <translation>Acerca de Creelix</translation>
    </message>
</context>
<context>
    <name>frmOwnSpecies</name>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="36"/>
        <source>Species of Your Own</source>
        <translation>Especies propias</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="38"/>
        <source>Species you add here are offered after the program&apos;s own.</source>
        <translation>Las especies que añada aquí se ofrecen después de las del programa.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="42"/>
        <source>Species of your own</source>
        <translation>Especies propias</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="43"/>
        <source>&amp;New species:</source>
        <translation>&amp;Nueva especie:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="48"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="50"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="52"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="90"/>
        <source>Type the name of the species to add.</source>
        <translation>Escriba el nombre de la especie que desea añadir.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="96"/>
        <source>%1 is in the species list already.</source>
        <translation>%1 ya está en la lista de especies.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="103"/>
        <source>The species was not added: %1</source>
        <translation>No se añadió la especie: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="117"/>
        <source>Take %1 out of the species list? Catches of it keep the name.</source>
        <translation>¿Quitar %1 de la lista de especies? Sus capturas conservan el nombre.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="123"/>
        <source>The species was not removed: %1</source>
        <translation>No se quitó la especie: %1</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="49"/>
        <source>The catch log cannot be read just now.</source>
        <translation>Ahora mismo no se puede leer el diario de capturas.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="51"/>
        <source>The catch log holds 1 catch now.</source>
        <translation>El diario de capturas contiene ahora 1 captura.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backup/frmRestore.cpp" line="53"/>
        <source>The catch log holds %n catches now.</source>
        <extracomment>Never shown for 1 catch: the text before is.</extracomment>
        <translation>
            <numerusform>El diario de capturas contiene ahora %n captura.</numerusform>
            <numerusform>El diario de capturas contiene ahora %n capturas.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="62"/>
        <source>Restore From Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="74"/>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Made</source>
        <extracomment>Column headings of the list of backups: when each was made, its size, its catches, its profile&apos;s name.</extracomment>
        <translation>Hecha</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Catches</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="93"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="95"/>
        <source>Bring &amp;Back Catches...</source>
        <translation>Rec&amp;uperar capturas...</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="98"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="127"/>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>No backups yet in %1</source>
        <translation>Aún no hay copias de seguridad en %1</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>Backups in %1, newest first:</source>
        <translation>Copias de seguridad en %1, de la más reciente a la más antigua:</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="168"/>
        <source>This backup cannot be read: %1.</source>
        <translation>Esta copia de seguridad no se puede leer: %1.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="185"/>
        <source>Replace the catch log with the backup made %1? <byte value="xd"/>
<byte value="xd"/>
The catch log as it is now is backed up first. </source>
        <translation>¿Sustituir el diario de capturas por la copia de seguridad hecha el %1? <byte value="xd"/>
<byte value="xd"/>
Antes se hace una copia de seguridad del diario de capturas tal como está ahora. </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="198"/>
        <source>This Backup cannot be Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>¡Esta copia de seguridad no se puede restaurar! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="202"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>¡NO se restauró el diario de capturas! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="210"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The damaged catch log is kept in<byte value="xd"/>
%3 </source>
        <translation>¡Diario de capturas restaurado! <byte value="xd"/>
<byte value="xd"/>
%1 registros de captura de la copia de seguridad hecha el %2.<byte value="xd"/>
El diario de capturas dañado se conserva en<byte value="xd"/>
%3 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="212"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The catch log as it was is kept in<byte value="xd"/>
%3 </source>
        <translation>¡Diario de capturas restaurado! <byte value="xd"/>
<byte value="xd"/>
%1 registros de captura de la copia de seguridad hecha el %2.<byte value="xd"/>
El diario de capturas tal como estaba se conserva en<byte value="xd"/>
%3 </translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="121"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="142"/>
        <source>Initializing...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>frmSpots</name>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="34"/>
        <source>Spots</source>
        <translation>Puntos de pesca</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="37"/>
        <source>A location&apos;s position is shared by every catch logged there; a catch&apos;s own position wins.</source>
        <translation>Todas las capturas anotadas en un lugar comparten su posición; la posición propia de una captura tiene prioridad.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="41"/>
        <source>Locations and their positions</source>
        <translation>Lugares y sus posiciones</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="48"/>
        <source>&amp;Position:</source>
        <translation>&amp;Posición:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="52"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Latitud y longitud, p. ej. 41.5012, -81.6944, o un enlace de mapa</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="54"/>
        <source>&amp;Save Position</source>
        <translation>&amp;Guardar posición</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="56"/>
        <source>&amp;Clear Position</source>
        <translation>&amp;Borrar posición</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="58"/>
        <source>Show on &amp;Map</source>
        <translation>Mostrar en el &amp;mapa</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="60"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="128"/>
        <source>Type a position to save.</source>
        <translation>Escriba una posición para guardarla.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="135"/>
        <source>The position was not saved: %1</source>
        <translation>No se guardó la posición: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="150"/>
        <source>The position was not cleared: %1</source>
        <translation>No se borró la posición: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="162"/>
        <source>This location has no position yet.</source>
        <translation>Este lugar aún no tiene posición.</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="168"/>
        <source>Lengths, Releases and Spots</source>
        <translation>Longitudes, liberaciones y puntos de pesca</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="167"/>
        <location filename="../app/stats/frmStats.cpp" line="284"/>
        <source>Personal Bests</source>
        <translation>Récords personales</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="59"/>
        <source>There are no catches in your log yet.</source>
        <translation>Todavía no hay capturas en su diario.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="61"/>
        <source>No catches were made in this period and water type.</source>
        <translation>No se hicieron capturas en este periodo y tipo de agua.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="63"/>
        <source>The From date is after the To date. Choose a From date on or before the To date.</source>
        <translation>La fecha Desde es posterior a la fecha Hasta. Elija una fecha Desde igual o anterior a la fecha Hasta.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>Save Chart as PNG</source>
        <translation>Guardar gráfico como PNG</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="145"/>
        <source>Statistics and Personal Bests</source>
        <translation>Estadísticas y récords personales</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="179"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="181"/>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="183"/>
        <source>Save Chart as P&amp;NG...</source>
        <translation>Guardar gráfico como P&amp;NG...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="185"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="242"/>
        <source>Both</source>
        <extracomment>both water types</extracomment>
        <translation>Ambas</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="258"/>
        <source>P&amp;eriod</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="260"/>
        <source>Fro&amp;m</source>
        <translation>De&amp;sde</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="262"/>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="265"/>
        <source>Water T&amp;ype</source>
        <translation>Tipo de &amp;agua</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="269"/>
        <source>Show figures as t&amp;ables</source>
        <translation>Mostrar cifras como &amp;tablas</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="285"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="295"/>
        <location filename="../app/stats/frmStats.cpp" line="520"/>
        <source> Double-click a best to open its catch in the catch window </source>
        <translation> Haga doble clic en un récord para abrir su captura en la ventana de capturas </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="368"/>
        <source>All time</source>
        <translation>Todo el historial</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="371"/>
        <source>From - To</source>
        <translation>Desde - Hasta</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="442"/>
        <source>%1 catch (record), %2 fish (quantity summed)</source>
        <translation>%1 captura (registro), %2 peces (cantidades sumadas)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="443"/>
        <source>%1 catches (records), %2 fish (quantity summed)</source>
        <translation>%1 capturas (registros), %2 peces (cantidades sumadas)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="480"/>
        <source> Click, or press Enter, to see the photo large </source>
        <translation> Haga clic o pulse Intro para ver la foto en grande </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="537"/>
        <source>%1: none in this choice</source>
        <translation>%1: ninguno en esta selección</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="596"/>
        <source>No Catch records were found! </source>
        <translation>¡No se encontró ningún registro de captura! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="617"/>
        <source>The statistics were NOT printed! </source>
        <translation>¡NO se imprimieron las estadísticas! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="629"/>
        <source>The statistics were NOT saved as a PDF file! </source>
        <translation>¡NO se guardaron las estadísticas como archivo PDF! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="640"/>
        <location filename="../app/stats/frmStats.cpp" line="649"/>
        <source>The chart was NOT saved! </source>
        <translation>¡NO se guardó el gráfico! </translation>
    </message>
</context>
<context>
    <name>frmUnitsAndLanguage</name>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="27"/>
        <source>&amp;Weight:</source>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="28"/>
        <source>Pounds and ounces</source>
        <translation>Libras y onzas</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="29"/>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="30"/>
        <source>&amp;Length:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="32"/>
        <source>&amp;Temperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="33"/>
        <source>Degrees Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="34"/>
        <source>Degrees Celsius</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>&amp;Depth:</source>
        <translation>Pro&amp;fundidad:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="36"/>
        <source>Metres</source>
        <translation>Metros</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="50"/>
        <source>Units and Language</source>
        <translation>Unidades e idioma</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="52"/>
        <source>Measures are shown and typed in these units. The log keeps them either way.</source>
        <translation>Las medidas se muestran y se escriben en estas unidades. El diario las guarda de cualquier modo.</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="73"/>
        <source>All &amp;Imperial</source>
        <translation>Todo en sistema &amp;imperial</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="75"/>
        <source>All &amp;Metric</source>
        <translation>Todo en sistema &amp;métrico</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="85"/>
        <source>L&amp;anguage:</source>
        <translation>I&amp;dioma:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="89"/>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="93"/>
        <source>A new language is spoken from the next start.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio.</translation>
    </message>
</context>
</TS>
