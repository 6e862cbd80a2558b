<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LabelResGraph</name>
    <message>
        <source>Depth (TVD)</source>
        <translation>Profundidad (TVD)</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source> Perfs</source>
        <translation> Perfs.</translation>
    </message>
    <message>
        <source>File is invalid</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Invalid numeric input in TVD Table, check table.</source>
        <translation>Hay un número no válido en la tabla TVD; revise la tabla.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Depth (wld)</source>
        <translation>Prof. (cable)</translation>
    </message>
    <message>
        <source>Depth (md)</source>
        <translation>Prof. (MD)</translation>
    </message>
    <message>
        <source>TVD</source>
        <translation>TVD</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Phase Change</source>
        <translation>Cambio de fase</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source> Perf</source>
        <translation> Perf.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Tope</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradientes</translation>
    </message>
    <message>
        <source> Grad</source>
        <translation> Grad.</translation>
    </message>
    <message>
        <source>Customer Info:</source>
        <translation>Datos del cliente:</translation>
    </message>
    <message>
        <source>Test Info:</source>
        <translation>Datos de la prueba:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Well:</source>
        <translation>Pozo:</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Engineer:</source>
        <translation>Ingeniero:</translation>
    </message>
    <message>
        <source>Tool Type:</source>
        <translation>Tipo de herramienta:</translation>
    </message>
    <message>
        <source>Serial Num:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Gauge Range:</source>
        <translation>Rango del sensor:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>RKB</source>
        <translation>RKB</translation>
    </message>
    <message>
        <source>County/Region:</source>
        <translation>Municipio/región:</translation>
    </message>
    <message>
        <source>Prov/State:</source>
        <translation>Provincia/estado:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Well API:</source>
        <translation>API del pozo:</translation>
    </message>
    <message>
        <source>Well Type:</source>
        <translation>Tipo de pozo:</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Well Status:</source>
        <translation>Estado del pozo:</translation>
    </message>
    <message>
        <source>Minimum ID:</source>
        <translation>DI mínimo:</translation>
    </message>
    <message>
        <source>Maximum ID:</source>
        <translation>DI máximo:</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Enter New Value</source>
        <translation>Introduzca el nuevo valor</translation>
    </message>
    <message>
        <source>Select which parts to include in the file</source>
        <translation>Seleccione qué partes se incluyen en el archivo</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Archivos de datos</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>RKB must be a number.</source>
        <translation>RKB debe ser un número.</translation>
    </message>
    <message>
        <source>Depth values for Perfs must be numbers.</source>
        <translation>Las profundidades de las perforaciones deben ser números.</translation>
    </message>
    <message>
        <source>Elapsed Time (Hrs)</source>
        <translation>Tiempo transcurrido (h)</translation>
    </message>
    <message>
        <source>Elapsed Time (Min)</source>
        <translation>Tiempo transcurrido (min)</translation>
    </message>
    <message>
        <source>Elapsed Time (Sec)</source>
        <translation>Tiempo transcurrido (s)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>KB:</source>
        <translation>KB:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Job Log</source>
        <translation>Bitácora</translation>
    </message>
    <message>
        <source>  (continued)</source>
        <translation>  (continuación)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>NS</translation>
    </message>
    <message>
        <source> Date / Time</source>
        <translation> Fecha / hora</translation>
    </message>
    <message>
        <source>Cover Page</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Datos de la empresa</translation>
    </message>
    <message>
        <source>Well Information</source>
        <translation>Datos del pozo</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Datos de la prueba</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>Tool Information</source>
        <translation>Datos de la herramienta</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Show Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Data Points (Text)</source>
        <translation>Lista de datos (texto)</translation>
    </message>
    <message>
        <source>Print in Color</source>
        <translation>Imprimir en color</translation>
    </message>
    <message>
        <source>Show Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Service Company:</source>
        <translation>Empresa de servicios:</translation>
    </message>
    <message>
        <source>Well Name:</source>
        <translation>Nombre del pozo:</translation>
    </message>
    <message>
        <source>Well Location:</source>
        <translation>Ubicación del pozo:</translation>
    </message>
    <message>
        <source>Field / Pool:</source>
        <translation>Campo / yacimiento:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Drilling Rig Number:</source>
        <translation>N.º del equipo de perforación:</translation>
    </message>
    <message>
        <source>Elevations:</source>
        <translation>Elevaciones:</translation>
    </message>
    <message>
        <source>Kelly Bushing (KB):</source>
        <translation>Mesa rotaria (KB):</translation>
    </message>
    <message>
        <source>Casing Flange (CF):</source>
        <translation>Brida del revestidor (CF):</translation>
    </message>
    <message>
        <source>KB - CF:</source>
        <translation>KB - CF:</translation>
    </message>
    <message>
        <source>Ground Level:</source>
        <translation>Nivel del terreno:</translation>
    </message>
    <message>
        <source>Tool Serial Number:</source>
        <translation>N.º de serie de la herramienta:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Presión:</translation>
    </message>
    <message>
        <source>Pressure Rating:</source>
        <translation>Rango de presión:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Exactitud:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature Rating:</source>
        <translation>Rango de temperatura:</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Programa de muestreo</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Number of Samples:</source>
        <translation>Número de muestras:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Data Filename:</source>
        <translation>Archivo de datos:</translation>
    </message>
    <message>
        <source>Type of Test:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Test Date:</source>
        <translation>Fecha de la prueba:</translation>
    </message>
    <message>
        <source>Job Number:</source>
        <translation>N.º de trabajo:</translation>
    </message>
    <message>
        <source>Dead-weight Tubing Pressure:</source>
        <translation>Presión de tubería (peso muerto):</translation>
    </message>
    <message>
        <source>Dead-weight Casing Pressure:</source>
        <translation>Presión anular (peso muerto):</translation>
    </message>
    <message>
        <source>Shut-in Date:</source>
        <translation>Fecha de cierre:</translation>
    </message>
    <message>
        <source>Date / Time On Bottom:</source>
        <translation>Fecha / hora en fondo:</translation>
    </message>
    <message>
        <source>Date / Time Off Bottom:</source>
        <translation>Fecha / hora de salida del fondo:</translation>
    </message>
    <message>
        <source>Tool Offset from End of Tool String:</source>
        <translation>Distancia al extremo de la sarta:</translation>
    </message>
    <message>
        <source>Run Depth at Tool Pressure Port:</source>
        <translation>Profundidad del puerto de presión:</translation>
    </message>
    <message>
        <source>Maximum Pressure Reading:</source>
        <translation>Presión máxima registrada:</translation>
    </message>
    <message>
        <source>Maximum Temperature Reading:</source>
        <translation>Temperatura máxima registrada:</translation>
    </message>
    <message>
        <source>Final Buildup Pressure:</source>
        <translation>Presión final de restauración:</translation>
    </message>
    <message>
        <source>Gradient Survey Information</source>
        <translation>Datos del registro de gradientes</translation>
    </message>
    <message>
        <source>Extrapolated Pressure to MPP:</source>
        <translation>Presión extrapolada al NMP:</translation>
    </message>
    <message>
        <source>Final Gradient Depth:</source>
        <translation>Profundidad final del gradiente:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Test Info</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Gradient Point Chart</source>
        <translation>Tabla de puntos de gradiente</translation>
    </message>
    <message>
        <source>Mid Perfs</source>
        <translation>Medio de perforaciones</translation>
    </message>
    <message>
        <source>Items to Include:</source>
        <translation>Contenido del informe:</translation>
    </message>
    <message>
        <source>Select options for each graph (options are specific to each graph):</source>
        <translation>Opciones de cada gráfico (cada uno tiene las suyas):</translation>
    </message>
    <message>
        <source>Gradient Info</source>
        <translation>Datos del gradiente</translation>
    </message>
    <message>
        <source>Graph - Report Printout</source>
        <translation>Graph - Impresión del informe</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Page: %1 of %2</source>
        <translation>Página: %1 de %2</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>jpeg files</source>
        <translation>Archivos jpeg</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Metarchivo de Windows</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation>Metarchivo mejorado de Windows</translation>
    </message>
    <message>
        <source>Sample #%1 has time out of order, continue?</source>
        <translation>El tiempo de la muestra n.º %1 está fuera de orden. ¿Continuar?</translation>
    </message>
    <message>
        <source>Selected Date/Time format incorrect</source>
        <translation>El formato de fecha y hora elegido es incorrecto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Complete Graph</source>
        <translation>Gráfico completo</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Initial sample burst</source>
        <translation>Ráfaga inicial</translation>
    </message>
    <message>
        <source> vs Depth</source>
        <translation> vs. profundidad</translation>
    </message>
    <message>
        <source>File is invalid, Aborting</source>
        <translation>Archivo no válido; se cancela</translation>
    </message>
    <message>
        <source>File has an invalid value</source>
        <translation>El archivo contiene un valor no válido</translation>
    </message>
    <message>
        <source>Append file must have same number of columns as are open</source>
        <translation>El archivo a anexar debe tener tantas columnas como curvas abiertas</translation>
    </message>
    <message>
        <source>Opened columns must be of equal length to append to them</source>
        <translation>Para anexar, las columnas abiertas deben tener la misma longitud</translation>
    </message>
    <message>
        <source>_New</source>
        <translation>_Nuevo</translation>
    </message>
    <message>
        <source>Select Data columns to save</source>
        <translation>Seleccione las columnas de datos a guardar</translation>
    </message>
    <message>
        <source>The title is too long</source>
        <translation>El título es demasiado largo</translation>
    </message>
    <message>
        <source>*****  Job Log File  *****</source>
        <translation>*****  Bitácora del trabajo  *****</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Error reading coefficient files</source>
        <translation>Error al leer los archivos de coeficientes</translation>
    </message>
    <message>
        <source>Applying calibration file requires 2 corresponding curves</source>
        <translation>Para aplicar la calibración se necesitan 2 curvas correlacionadas</translation>
    </message>
    <message>
        <source>Not a valid dat file</source>
        <translation>No es un archivo dat válido</translation>
    </message>
    <message>
        <source>No curve selected</source>
        <translation>Ninguna curva seleccionada</translation>
    </message>
    <message>
        <source>Delete ALL points between arrows?</source>
        <translation>¿Borrar TODOS los puntos entre las flechas?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter Gain to multiply into the time:</source>
        <translation>Factor por el que se multiplica el tiempo:</translation>
    </message>
    <message>
        <source>Enter Offset to add to the time (sec):</source>
        <translation>Desplazamiento a sumar al tiempo (s):</translation>
    </message>
    <message>
        <source>Enter Offset to add to the values:</source>
        <translation>Desplazamiento a sumar a los valores:</translation>
    </message>
    <message>
        <source>Enter Gain to multiply into the values:</source>
        <translation>Factor por el que se multiplican los valores:</translation>
    </message>
    <message>
        <source>Enter Threshold level</source>
        <translation>Introduzca el umbral</translation>
    </message>
    <message>
        <source>Cannot filter All Curves, choose Active Curve or Correlated Curves</source>
        <translation>No se pueden filtrar Todas las curvas; elija Curva activa o Curvas correlacionadas</translation>
    </message>
    <message>
        <source>Filter is only being applied to the Active Curve. It is recommended to apply the filter to Correlated Curves. Do you wish to select Correlated Curves instead?</source>
        <translation>El filtro solo se aplica a la curva activa. Se recomienda aplicarlo a las curvas correlacionadas. ¿Desea elegir Curvas correlacionadas?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Points that are Filtered out will be deleted, Continue?</source>
        <translation>Los puntos filtrados se borrarán. ¿Continuar?</translation>
    </message>
    <message>
        <source>Must have multiple curves open to synchronize.</source>
        <translation>Para sincronizar debe haber varias curvas abiertas.</translation>
    </message>
    <message>
        <source>Invalid number, try again</source>
        <translation>Número no válido; inténtelo de nuevo</translation>
    </message>
    <message>
        <source> Data</source>
        <translation> Datos</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>(hours)</source>
        <translation>(horas)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>All changes will be lost if not saved, Close anyway?</source>
        <translation>Los cambios no guardados se perderán. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>DataFile</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>Create Gradient Points between the left and right arrows.</source>
        <translation>Cree puntos de gradiente entre la flecha izquierda y la derecha.</translation>
    </message>
    <message>
        <source>&lt;new&gt;</source>
        <translation>&lt;nueva&gt;</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pres</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>No program is installed that shows PDF files</source>
        <translation>No hay ningún programa instalado que muestre archivos PDF</translation>
    </message>
    <message>
        <source>Error: Could not change language, restart program</source>
        <translation>Error: no se pudo cambiar el idioma; reinicie el programa</translation>
    </message>
    <message>
        <source>All changes will be lost if not saved, Exit anyway?</source>
        <translation>Los cambios no guardados se perderán. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>  Data Row</source>
        <translation>  Fila datos</translation>
    </message>
    <message>
        <source>  Data Col</source>
        <translation>  Col. datos</translation>
    </message>
    <message>
        <source>Value at data start column and row is not a number. Reselect.</source>
        <translation>El valor de la primera fila y columna de datos no es un número. Vuelva a elegir.</translation>
    </message>
    <message>
        <source>Which graph do you want to print?</source>
        <translation>¿Qué gráfico desea imprimir?</translation>
    </message>
    <message>
        <source>bmp file</source>
        <translation>Archivo bmp</translation>
    </message>
    <message>
        <source>emf file</source>
        <translation>Archivo emf</translation>
    </message>
    <message>
        <source>Which graph do you want to copy?</source>
        <translation>¿Qué gráfico desea copiar?</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Which graph do you want to save?</source>
        <translation>¿Qué gráfico desea guardar?</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>Enter Title for this graph:</source>
        <translation>Título de este gráfico:</translation>
    </message>
    <message>
        <source>Gradient window should be closed first</source>
        <translation>Conviene cerrar antes la ventana de gradientes</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>A curve must be open first</source>
        <translation>Primero debe abrir una curva</translation>
    </message>
    <message>
        <source>Tool Info imported</source>
        <translation>Datos de la herramienta importados</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Some selected curves do not correspond, Time may be incorrect for some curves, continue?</source>
        <translation>Algunas curvas elegidas no están correlacionadas; su tiempo puede ser incorrecto. ¿Continuar?</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Bitácora</translation>
    </message>
    <message>
        <source>Blank Column</source>
        <translation>Columna vacía</translation>
    </message>
    <message>
        <source>Select filename to save to (Click the folder button)</source>
        <translation>Elija el archivo de destino (pulse el botón de la carpeta)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
</context>
<context>
    <name>graph::SampleInfoPanel</name>
    <message>
        <source>Time: </source>
        <translation>Tiempo: </translation>
    </message>
    <message>
        <source>Active Curve</source>
        <translation>Curva activa</translation>
    </message>
    <message>
        <source>Correlated Curves</source>
        <translation>Curvas correlacionadas</translation>
    </message>
    <message>
        <source>All Curves</source>
        <translation>Todas las curvas</translation>
    </message>
    <message>
        <source>Shift when deleting points</source>
        <translation>Desplazar al borrar puntos</translation>
    </message>
</context>
<context>
    <name>graph::TForm1</name>
    <message>
        <source>Full Graph</source>
        <translation>Gráfico completo</translation>
    </message>
    <message>
        <source>Zoomed Graph</source>
        <translation>Gráfico ampliado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Apply Calibrations</source>
        <translation>Aplicar calibraciones</translation>
    </message>
    <message>
        <source>&amp;Gradients</source>
        <translation>&amp;Gradientes</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Using Template</source>
        <translation>Abrir con plantilla</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Open Gradient File</source>
        <translation>Abrir archivo de gradiente</translation>
    </message>
    <message>
        <source>Active Curve</source>
        <translation>Curva activa</translation>
    </message>
    <message>
        <source>All Curves</source>
        <translation>Todas las curvas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Job Log</source>
        <translation>Bitácora</translation>
    </message>
    <message>
        <source>Bitmap (bmp)</source>
        <translation>Mapa de bits (bmp)</translation>
    </message>
    <message>
        <source>JPEG (jpg)</source>
        <translation>JPEG (jpg)</translation>
    </message>
    <message>
        <source>Metafile (emf)</source>
        <translation>Metarchivo (emf)</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Info Point</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Select All Points</source>
        <translation>Seleccionar todos los puntos</translation>
    </message>
    <message>
        <source>Point Info</source>
        <translation>Anotar punto</translation>
    </message>
    <message>
        <source>Add Info</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Graph Info</source>
        <translation>Datos de la curva</translation>
    </message>
    <message>
        <source>Remember Curve</source>
        <translation>Recordar gráfico</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Reset Zm</source>
        <translation>Sin zoom</translation>
    </message>
    <message>
        <source>Show Data</source>
        <translation>Mostrar datos</translation>
    </message>
    <message>
        <source>Delete Points</source>
        <translation>Borrar puntos</translation>
    </message>
    <message>
        <source>Del Points</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Filter Points</source>
        <translation>Filtrar puntos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Stretch Time</source>
        <translation>Estirar el tiempo</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Shift Time</source>
        <translation>Desplazar el tiempo</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Add Offset to Values</source>
        <translation>Sumar a los valores</translation>
    </message>
    <message>
        <source>Multiply Gain to Values</source>
        <translation>Multiplicar los valores</translation>
    </message>
    <message>
        <source>Smooth Data</source>
        <translation>Suavizar datos</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <source>Calculate Gradients</source>
        <translation>Calcular gradientes</translation>
    </message>
    <message>
        <source>Reopen Gradients</source>
        <translation>Reabrir gradientes</translation>
    </message>
    <message>
        <source>Print/View Report</source>
        <translation>Imprimir/ver informe</translation>
    </message>
    <message>
        <source>Printout Setup</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Tool Info</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>Reset Rg</source>
        <translation>Sin rango</translation>
    </message>
    <message>
        <source>Clear the range arrows</source>
        <translation>Quitar las flechas del rango</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradientes</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Syncronize multiple curves</source>
        <translation>Sincronizar varias curvas</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Dif.</translation>
    </message>
    <message>
        <source>Create a Difference curve for a pair of curves</source>
        <translation>Crear la curva de diferencia de un par de curvas</translation>
    </message>
    <message>
        <source>Close Curve</source>
        <translation>Cerrar curva</translation>
    </message>
</context>
<context>
    <name>graph::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Plots, edits and reports the data of downhole pressure and temperature memory gauges.</source>
        <translation>Grafica, edita y presenta los datos de registradores de presión y temperatura de fondo con memoria.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file follows a job from the download to the report.</source>
        <translation>El archivo de ayuda (en inglés) sigue un trabajo desde la descarga hasta el informe.</translation>
    </message>
    <message>
        <source>For assistance, contact the supplier of your tool.</source>
        <translation>Si necesita asistencia, diríjase al proveedor de su herramienta.</translation>
    </message>
    <message>
        <source>Open Help File</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>graph::TFormDifference</name>
    <message>
        <source>Calculate Difference between two curves</source>
        <translation>Calcular la diferencia entre dos curvas</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>1st Curve (Ref)</source>
        <translation>1.ª curva (ref.)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <translation>Curva de referencia</translation>
    </message>
    <message>
        <source>2nd Curve</source>
        <translation>2.ª curva</translation>
    </message>
    <message>
        <source>Curve to Compare to reference curve</source>
        <translation>Curva que se compara con la de referencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on:</source>
        <translation>Filtrar por:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation>Número de muestras</translation>
    </message>
    <message>
        <source>Logarithmic Thinning</source>
        <translation>Reducción logarítmica</translation>
    </message>
    <message>
        <source>Specified Range</source>
        <translation>Rango de valores</translation>
    </message>
    <message>
        <source>Keep every</source>
        <translation>Conservar una cada</translation>
    </message>
    <message>
        <source>within the selected range (between arrows).</source>
        <translation>dentro del rango elegido (entre las flechas).</translation>
    </message>
    <message>
        <source>Points per Log Cycle:</source>
        <translation>Puntos por ciclo logarítmico:</translation>
    </message>
    <message>
        <source>Keep Increase/decrease of </source>
        <translation>Conservar saltos de </translation>
    </message>
    <message>
        <source>Keep points near a jump of % of total measurement range</source>
        <translation>Conservar los puntos junto a un salto de este % del rango total de medida</translation>
    </message>
    <message>
        <source>&lt; or =</source>
        <translation>&lt; o =</translation>
    </message>
    <message>
        <source>&gt; or =</source>
        <translation>&gt; o =</translation>
    </message>
    <message>
        <source>Filter All Points</source>
        <translation>Filtrar todos los puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormGetDateTimeFormat</name>
    <message>
        <source>Date and Time Format</source>
        <translation>Formato de fecha y hora</translation>
    </message>
    <message>
        <source>Select the Date and Time format for this file</source>
        <translation>Elija el formato de fecha y hora de este archivo</translation>
    </message>
    <message>
        <source>Double Time Columns</source>
        <translation>Columnas de tiempo dobles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>graph::TFormGradient</name>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>Open Grad</source>
        <translation>Abrir grad.</translation>
    </message>
    <message>
        <source>Save Grad</source>
        <translation>Guardar grad.</translation>
    </message>
    <message>
        <source>Units Label</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Well Info and/or Gradient Info to a Text file</source>
        <translation>Guardar los datos del pozo o del gradiente en un archivo de texto</translation>
    </message>
    <message>
        <source>Grad Info</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Phase Change</source>
        <translation>Cambio de fase</translation>
    </message>
    <message>
        <source>Calculate Phase Changes</source>
        <translation>Calcular el cambio de fase</translation>
    </message>
    <message>
        <source>Gg:</source>
        <translation>Gg:</translation>
    </message>
    <message>
        <source>Gas Gradient to use in Phase Change calculations</source>
        <translation>Gradiente del gas para calcular el cambio de fase</translation>
    </message>
    <message>
        <source>Lg:</source>
        <translation>Lg:</translation>
    </message>
    <message>
        <source>Liquid Gradient to use in Phase Change calculations</source>
        <translation>Gradiente del líquido para calcular el cambio de fase</translation>
    </message>
    <message>
        <source>Calculate TVD</source>
        <translation>Calcular TVD</translation>
    </message>
    <message>
        <source>Calculate TVDs based on Depth and TVD table</source>
        <translation>Calcular las TVD con la tabla de profundidad y TVD</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dec.:</translation>
    </message>
    <message>
        <source>Save TVD</source>
        <translation>Guardar TVD</translation>
    </message>
    <message>
        <source>Save TVDs to file</source>
        <translation>Guardar las TVD en un archivo</translation>
    </message>
    <message>
        <source>Open TVD</source>
        <translation>Abrir TVD</translation>
    </message>
    <message>
        <source>Opens TVDs from file</source>
        <translation>Leer las TVD de un archivo</translation>
    </message>
</context>
<context>
    <name>graph::TFormGradientWellInfo</name>
    <message>
        <source>Gradient Well Info</source>
        <translation>Datos del pozo para el gradiente</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Company ID:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Customer Info:</source>
        <translation>Datos del cliente:</translation>
    </message>
    <message>
        <source>Test Info:</source>
        <translation>Datos de la prueba:</translation>
    </message>
    <message>
        <source>Apply KB:</source>
        <translation>Aplicar KB:</translation>
    </message>
    <message>
        <source>Calculate Rig Kelly Bushing into Measured Depths</source>
        <translation>Sumar la altura de la mesa rotaria a las profundidades medidas</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Include Perfs in Gradients Grid</source>
        <translation>Incluir perforaciones en la tabla</translation>
    </message>
    <message>
        <source>Displays Perfs on Gradient graph and grid</source>
        <translation>Muestra las perforaciones en el gráfico y en la tabla de gradientes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>Opciones de la curva</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Click to change colour</source>
        <translation>Pulse para cambiar el color</translation>
    </message>
    <message>
        <source>Units Label:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Scale Side</source>
        <translation>Lado del eje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation>Límites:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormOpenSpecial</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Start of Data (Row):</source>
        <translation>Primera fila de datos:</translation>
    </message>
    <message>
        <source>This is the first row that is actual data</source>
        <translation>La primera fila que contiene datos</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>1st Data Column:</source>
        <translation>Primera columna de datos:</translation>
    </message>
    <message>
        <source>This is the first column that is actual data (not time)</source>
        <translation>La primera columna que contiene datos (no el tiempo)</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formato de hora:</translation>
    </message>
    <message>
        <source>Num of Data Columns:</source>
        <translation>Columnas de datos:</translation>
    </message>
    <message>
        <source>Total number of columns of data (not including time)</source>
        <translation>Número total de columnas de datos (sin contar el tiempo)</translation>
    </message>
    <message>
        <source>Decimal Separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Samples are in...</source>
        <translation>Las muestras están en...</translation>
    </message>
    <message>
        <source>Elapsed Hours</source>
        <translation>Horas transcurridas</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>List Separator:</source>
        <translation>Separador de listas:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reload file with applied seperators</source>
        <translation>Volver a leer el archivo con estos separadores</translation>
    </message>
    <message>
        <source>Highlighted area below represents selected data columns.</source>
        <translation>El área resaltada muestra las columnas de datos elegidas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Toolbar Location</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de tiempo</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Draw Speed</source>
        <translation>Velocidad de dibujo</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Draw Spikes</source>
        <translation>Dibujar picos</translation>
    </message>
    <message>
        <source>Draw ALL Points</source>
        <translation>Dibujar TODOS los puntos</translation>
    </message>
    <message>
        <source>Center Zoom on selected point</source>
        <translation>Centrar el zoom en el punto elegido</translation>
    </message>
    <message>
        <source>When the graph is clicked, the zoomed window centers on that spot on the graph</source>
        <translation>Al pulsar en el gráfico, el gráfico ampliado se centra en ese lugar</translation>
    </message>
    <message>
        <source>Even intervals when zooming</source>
        <translation>Intervalos redondos al ampliar</translation>
    </message>
    <message>
        <source>When zooming, tries to keep intervals divisble by 10</source>
        <translation>Al ampliar, procura que los intervalos sean divisibles por 10</translation>
    </message>
    <message>
        <source>Open Curves at</source>
        <translation>Abrir las curvas al</translation>
    </message>
    <message>
        <source>% of their limits</source>
        <translation>% de sus límites</translation>
    </message>
    <message>
        <source>Graph Line Width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Width of lines drawn on graph</source>
        <translation>Grosor de las líneas del gráfico</translation>
    </message>
    <message>
        <source>Time Decimal Places:</source>
        <translation>Decimales del tiempo:</translation>
    </message>
    <message>
        <source>Decimal places for elapsed time to show on graph</source>
        <translation>Decimales del tiempo transcurrido en el gráfico</translation>
    </message>
    <message>
        <source>Auto-fill Info Point Label value</source>
        <translation>Rellenar la etiqueta de las anotaciones</translation>
    </message>
    <message>
        <source>When creating Info Point, automatically enter the point values in the Info Point label.</source>
        <translation>Al crear una anotación, escribe los valores del punto en su etiqueta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>graph::TFormPointInfo</name>
    <message>
        <source>Info Point</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Point Information</source>
        <translation>Datos del punto</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Depth (wld):</source>
        <translation>Prof. (cable):</translation>
    </message>
    <message>
        <source>Gradient Point</source>
        <translation>Punto de gradiente</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>X Axis:</source>
        <translation>Eje X:</translation>
    </message>
    <message>
        <source>Y Axis:</source>
        <translation>Eje Y:</translation>
    </message>
    <message>
        <source>Circle Colour:</source>
        <translation>Color del círculo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>graph::TFormPrint</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Pág. anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pág. siguiente</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>Alto de página</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página entera</translation>
    </message>
</context>
<context>
    <name>graph::TFormPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>Color Printer</source>
        <translation>En color</translation>
    </message>
    <message>
        <source>Stretch Over </source>
        <translation>Repartir en </translation>
    </message>
    <message>
        <source>Number of pages to stretch graph over on printout</source>
        <translation>Número de páginas en las que se reparte el gráfico impreso</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>Show Time Label</source>
        <translation>Título del tiempo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Move splitter bars to resize margins</source>
        <translation>Mueva las barras divisorias para cambiar los márgenes</translation>
    </message>
    <message>
        <source>Print Header:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Print Footer:</source>
        <translation>Pie de página:</translation>
    </message>
</context>
<context>
    <name>graph::TFormReportPrint</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Report </source>
        <translation>Informe </translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Picture may not appear exactly as shown</source>
        <translation>La imagen impresa puede diferir de la mostrada</translation>
    </message>
    <message>
        <source>Load Logo</source>
        <translation>Cargar logotipo</translation>
    </message>
    <message>
        <source>Click to load logo picture file</source>
        <translation>Pulse para cargar el archivo del logotipo</translation>
    </message>
    <message>
        <source>Will print given number of points distributed evenly across entire job (plus all Info Points)</source>
        <translation>Imprime el número de puntos indicado, repartidos por todo el trabajo (más todas las anotaciones)</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Number of decimal places for data values</source>
        <translation>Número de decimales de los valores</translation>
    </message>
    <message>
        <source>Points to Print:</source>
        <translation>Puntos a imprimir:</translation>
    </message>
    <message>
        <source>This many points will be printed (approximately)</source>
        <translation>Se imprimirán aproximadamente tantos puntos</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Select Font to use for printing</source>
        <translation>Elegir la fuente para la impresión</translation>
    </message>
    <message>
        <source>Margins (%):</source>
        <translation>Márgenes (%):</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Sup.</translation>
    </message>
    <message>
        <source>Printer margins based on Percentage of full paper size</source>
        <translation>Márgenes de impresión en porcentaje del tamaño del papel</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Inf.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Injection</source>
        <translation>Inyección</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Petróleo</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Tool Info</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Test Info</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Pressure Test Results</source>
        <translation>Resultados de la prueba de presión</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Graphs:</source>
        <translation>Gráficos:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Select this graph to include on the print output</source>
        <translation>Incluir este gráfico en la impresión</translation>
    </message>
    <message>
        <source>Show Heading:</source>
        <translation>Mostrar título:</translation>
    </message>
    <message>
        <source>Type header here and click Change to rename graph</source>
        <translation>Escriba aquí el título para renombrar el gráfico</translation>
    </message>
    <message>
        <source>Retype to change</source>
        <translation>Escriba para cambiarlo</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>Show Info Points</source>
        <translation>Mostrar anotaciones</translation>
    </message>
    <message>
        <source>Curves to include:</source>
        <translation>Curvas a incluir:</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Include gradients for following graphs:</source>
        <translation>Incluir los gradientes de estos gráficos:</translation>
    </message>
    <message>
        <source>Edit here to change header:</source>
        <translation>Cambie aquí el título:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keeps settings but does not print</source>
        <translation>Conserva los ajustes sin imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print/PDF Preview</source>
        <translation>Vista previa / PDF</translation>
    </message>
    <message>
        <source>You are asked to select a printer, then the print preview is shown where you can Print or create a PDF file</source>
        <translation>Tras elegir una impresora se muestra la vista previa, desde la que puede imprimir o crear un archivo PDF</translation>
    </message>
</context>
<context>
    <name>graph::TFormSave</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add Graph to Save List</source>
        <translation>Añadir la curva a la lista</translation>
    </message>
    <message>
        <source>Remove Graph from Save list</source>
        <translation>Quitar la curva de la lista</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Graph to base Time on...</source>
        <translation>Tomar el tiempo de...</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>La más larga</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otra:</translation>
    </message>
    <message>
        <source>Name graph as graph to base time on</source>
        <translation>Tomar el tiempo de la curva seleccionada</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de tiempo</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Start Date/Time:</source>
        <translation>Fecha/hora de inicio:</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>graph::TFormSyncCurves</name>
    <message>
        <source>Synchronize Curves based on their Start Times</source>
        <translation>Sincronizar curvas según su hora de inicio</translation>
    </message>
    <message>
        <source>Curves:</source>
        <translation>Curvas:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Add Graph to Save List</source>
        <translation>Añadir la curva a la lista</translation>
    </message>
    <message>
        <source>Remove Graph from Save list</source>
        <translation>Quitar la curva de la lista</translation>
    </message>
    <message>
        <source>Curves to Synchronize:</source>
        <translation>Curvas a sincronizar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The pages could not be drawn</source>
        <translation>No se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>The selected pages do not exist</source>
        <translation>Las páginas elegidas no existen</translation>
    </message>
    <message>
        <source>Unable to print on %1</source>
        <translation>No se puede imprimir en %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>any files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
</TS>
