<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LabelResGraph</name>
    <message>
        <source>Depth (TVD)</source>
        <translation>Teufe (TVD)</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source> Perfs</source>
        <translation> Perf.</translation>
    </message>
    <message>
        <source>File is invalid</source>
        <translation>Die Datei ist ungültig</translation>
    </message>
    <message>
        <source>Invalid numeric input in TVD Table, check table.</source>
        <translation>Ungültige Zahl in der TVD-Tabelle, bitte Tabelle prüfen.</translation>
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
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Depth (wld)</source>
        <translation>Teufe (Kabel)</translation>
    </message>
    <message>
        <source>Depth (md)</source>
        <translation>Teufe (MD)</translation>
    </message>
    <message>
        <source>TVD</source>
        <translation>TVD</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Phase Change</source>
        <translation>Phasengrenze</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unterkante</translation>
    </message>
    <message>
        <source> Perf</source>
        <translation> Perf.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oberkante</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradienten</translation>
    </message>
    <message>
        <source> Grad</source>
        <translation> Grad.</translation>
    </message>
    <message>
        <source>Customer Info:</source>
        <translation>Kundendaten:</translation>
    </message>
    <message>
        <source>Test Info:</source>
        <translation>Testdaten:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Well:</source>
        <translation>Bohrung:</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Feld:</translation>
    </message>
    <message>
        <source>Engineer:</source>
        <translation>Ingenieur:</translation>
    </message>
    <message>
        <source>Tool Type:</source>
        <translation>Sondentyp:</translation>
    </message>
    <message>
        <source>Serial Num:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Gauge Range:</source>
        <translation>Messbereich:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>RKB</source>
        <translation>RKB</translation>
    </message>
    <message>
        <source>County/Region:</source>
        <translation>Kreis/Region:</translation>
    </message>
    <message>
        <source>Prov/State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Well API:</source>
        <translation>API-Nummer:</translation>
    </message>
    <message>
        <source>Well Type:</source>
        <translation>Bohrungstyp:</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testart:</translation>
    </message>
    <message>
        <source>Well Status:</source>
        <translation>Bohrungsstatus:</translation>
    </message>
    <message>
        <source>Minimum ID:</source>
        <translation>Kleinster ID:</translation>
    </message>
    <message>
        <source>Maximum ID:</source>
        <translation>Größter ID:</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Enter New Value</source>
        <translation>Neuen Wert eingeben</translation>
    </message>
    <message>
        <source>Select which parts to include in the file</source>
        <translation>Wählen Sie, welche Teile die Datei enthalten soll</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Teufe</translation>
    </message>
    <message>
        <source>RKB must be a number.</source>
        <translation>RKB muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Depth values for Perfs must be numbers.</source>
        <translation>Die Teufen der Perforationen müssen Zahlen sein.</translation>
    </message>
    <message>
        <source>Elapsed Time (Hrs)</source>
        <translation>Messzeit (h)</translation>
    </message>
    <message>
        <source>Elapsed Time (Min)</source>
        <translation>Messzeit (min)</translation>
    </message>
    <message>
        <source>Elapsed Time (Sec)</source>
        <translation>Messzeit (s)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>KB:</source>
        <translation>KB:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Job Log</source>
        <translation>Einsatzprotokoll</translation>
    </message>
    <message>
        <source>  (continued)</source>
        <translation>  (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source> Date / Time</source>
        <translation> Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Cover Page</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>Heading:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Firmendaten</translation>
    </message>
    <message>
        <source>Well Information</source>
        <translation>Bohrungsdaten</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Testdaten</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Tool Information</source>
        <translation>Sondendaten</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Show Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Data Points (Text)</source>
        <translation>Messwertliste (Text)</translation>
    </message>
    <message>
        <source>Print in Color</source>
        <translation>Farbig drucken</translation>
    </message>
    <message>
        <source>Show Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Service Company:</source>
        <translation>Servicefirma:</translation>
    </message>
    <message>
        <source>Well Name:</source>
        <translation>Name der Bohrung:</translation>
    </message>
    <message>
        <source>Well Location:</source>
        <translation>Lokation:</translation>
    </message>
    <message>
        <source>Field / Pool:</source>
        <translation>Feld / Lagerstätte:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Drilling Rig Number:</source>
        <translation>Bohranlage Nr.:</translation>
    </message>
    <message>
        <source>Elevations:</source>
        <translation>Höhen:</translation>
    </message>
    <message>
        <source>Kelly Bushing (KB):</source>
        <translation>Drehtisch (KB):</translation>
    </message>
    <message>
        <source>Casing Flange (CF):</source>
        <translation>Bodenflansch (CF):</translation>
    </message>
    <message>
        <source>KB - CF:</source>
        <translation>KB - CF:</translation>
    </message>
    <message>
        <source>Ground Level:</source>
        <translation>Ackersohle:</translation>
    </message>
    <message>
        <source>Tool Serial Number:</source>
        <translation>Seriennummer der Sonde:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Pressure Rating:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature Rating:</source>
        <translation>Temperaturbereich:</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Messprogramm</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Number of Samples:</source>
        <translation>Anzahl der Messwerte:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Data Filename:</source>
        <translation>Datendatei:</translation>
    </message>
    <message>
        <source>Type of Test:</source>
        <translation>Art des Tests:</translation>
    </message>
    <message>
        <source>Test Date:</source>
        <translation>Testdatum:</translation>
    </message>
    <message>
        <source>Job Number:</source>
        <translation>Auftragsnummer:</translation>
    </message>
    <message>
        <source>Dead-weight Tubing Pressure:</source>
        <translation>Steigrohrdruck (Druckwaage):</translation>
    </message>
    <message>
        <source>Dead-weight Casing Pressure:</source>
        <translation>Ringraumdruck (Druckwaage):</translation>
    </message>
    <message>
        <source>Shut-in Date:</source>
        <translation>Einschlussdatum:</translation>
    </message>
    <message>
        <source>Date / Time On Bottom:</source>
        <translation>Datum / Uhrzeit auf Teufe:</translation>
    </message>
    <message>
        <source>Date / Time Off Bottom:</source>
        <translation>Datum / Uhrzeit ab Teufe:</translation>
    </message>
    <message>
        <source>Tool Offset from End of Tool String:</source>
        <translation>Abstand zum Ende der Garnitur:</translation>
    </message>
    <message>
        <source>Run Depth at Tool Pressure Port:</source>
        <translation>Teufe der Drucköffnung:</translation>
    </message>
    <message>
        <source>Maximum Pressure Reading:</source>
        <translation>Höchster gemessener Druck:</translation>
    </message>
    <message>
        <source>Maximum Temperature Reading:</source>
        <translation>Höchste gemessene Temperatur:</translation>
    </message>
    <message>
        <source>Final Buildup Pressure:</source>
        <translation>Enddruck des Druckaufbaus:</translation>
    </message>
    <message>
        <source>Gradient Survey Information</source>
        <translation>Daten der Gradientenmessung</translation>
    </message>
    <message>
        <source>Extrapolated Pressure to MPP:</source>
        <translation>Druck auf Perforationsmitte:</translation>
    </message>
    <message>
        <source>Final Gradient Depth:</source>
        <translation>Endteufe des Gradienten:</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Test Info</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Gradient Point Chart</source>
        <translation>Tabelle der Gradientenpunkte</translation>
    </message>
    <message>
        <source>Mid Perfs</source>
        <translation>Perforationsmitte</translation>
    </message>
    <message>
        <source>Items to Include:</source>
        <translation>Inhalt des Berichts:</translation>
    </message>
    <message>
        <source>Select options for each graph (options are specific to each graph):</source>
        <translation>Optionen je Diagramm (jedes hat seine eigenen):</translation>
    </message>
    <message>
        <source>Gradient Info</source>
        <translation>Gradientendaten</translation>
    </message>
    <message>
        <source>Graph - Report Printout</source>
        <translation>Graph - Berichtsausdruck</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Page: %1 of %2</source>
        <translation>Seite: %1 von %2</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Messrate</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>jpeg files</source>
        <translation>jpeg-Dateien</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile</source>
        <translation>Erweiterte Windows-Metadatei</translation>
    </message>
    <message>
        <source>Sample #%1 has time out of order, continue?</source>
        <translation>Die Zeit von Messwert Nr. %1 liegt außer der Reihe. Fortfahren?</translation>
    </message>
    <message>
        <source>Selected Date/Time format incorrect</source>
        <translation>Das gewählte Datums- oder Zeitformat ist falsch</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Complete Graph</source>
        <translation>Gesamtdiagramm</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Initial sample burst</source>
        <translation>Schnelle Startphase</translation>
    </message>
    <message>
        <source> vs Depth</source>
        <translation> über Teufe</translation>
    </message>
    <message>
        <source>File is invalid, Aborting</source>
        <translation>Die Datei ist ungültig, Abbruch</translation>
    </message>
    <message>
        <source>File has an invalid value</source>
        <translation>Die Datei enthält einen ungültigen Wert</translation>
    </message>
    <message>
        <source>Append file must have same number of columns as are open</source>
        <translation>Die anzuhängende Datei muss so viele Spalten haben, wie geöffnet sind</translation>
    </message>
    <message>
        <source>Opened columns must be of equal length to append to them</source>
        <translation>Zum Anhängen müssen die geöffneten Spalten gleich lang sein</translation>
    </message>
    <message>
        <source>_New</source>
        <translation>_Neu</translation>
    </message>
    <message>
        <source>Select Data columns to save</source>
        <translation>Wählen Sie die zu speichernden Datenspalten</translation>
    </message>
    <message>
        <source>The title is too long</source>
        <translation>Der Titel ist zu lang</translation>
    </message>
    <message>
        <source>*****  Job Log File  *****</source>
        <translation>*****  Einsatzprotokoll  *****</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Error reading coefficient files</source>
        <translation>Fehler beim Lesen der Koeffizientendateien</translation>
    </message>
    <message>
        <source>Applying calibration file requires 2 corresponding curves</source>
        <translation>Zum Kalibrieren sind 2 zusammengehörige Kurven nötig</translation>
    </message>
    <message>
        <source>Not a valid dat file</source>
        <translation>Keine gültige dat-Datei</translation>
    </message>
    <message>
        <source>No curve selected</source>
        <translation>Keine Kurve gewählt</translation>
    </message>
    <message>
        <source>Delete ALL points between arrows?</source>
        <translation>ALLE Punkte zwischen den Pfeilen löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter Gain to multiply into the time:</source>
        <translation>Faktor, mit dem die Zeit multipliziert wird:</translation>
    </message>
    <message>
        <source>Enter Offset to add to the time (sec):</source>
        <translation>Versatz, der zur Zeit addiert wird (s):</translation>
    </message>
    <message>
        <source>Enter Offset to add to the values:</source>
        <translation>Offset, der zu den Werten addiert wird:</translation>
    </message>
    <message>
        <source>Enter Gain to multiply into the values:</source>
        <translation>Faktor, mit dem die Werte multipliziert werden:</translation>
    </message>
    <message>
        <source>Enter Threshold level</source>
        <translation>Schwellenwert eingeben</translation>
    </message>
    <message>
        <source>Cannot filter All Curves, choose Active Curve or Correlated Curves</source>
        <translation>„Alle Kurven“ lässt sich nicht filtern; wählen Sie „Aktive Kurve“ oder „Zugehörige Kurven“</translation>
    </message>
    <message>
        <source>Filter is only being applied to the Active Curve. It is recommended to apply the filter to Correlated Curves. Do you wish to select Correlated Curves instead?</source>
        <translation>Der Filter wirkt nur auf die aktive Kurve. Empfohlen wird, ihn auf die zugehörigen Kurven anzuwenden. Stattdessen „Zugehörige Kurven“ wählen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Points that are Filtered out will be deleted, Continue?</source>
        <translation>Ausgefilterte Punkte werden gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Must have multiple curves open to synchronize.</source>
        <translation>Zum Synchronisieren müssen mehrere Kurven geöffnet sein.</translation>
    </message>
    <message>
        <source>Invalid number, try again</source>
        <translation>Ungültige Zahl, bitte erneut versuchen</translation>
    </message>
    <message>
        <source> Data</source>
        <translation> Daten</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>(hours)</source>
        <translation>(Stunden)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>All changes will be lost if not saved, Close anyway?</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>DataFile</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Create Gradient Points between the left and right arrows.</source>
        <translation>Legen Sie Gradientenpunkte zwischen dem linken und dem rechten Pfeil an.</translation>
    </message>
    <message>
        <source>&lt;new&gt;</source>
        <translation>&lt;neu&gt;</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>No program is installed that shows PDF files</source>
        <translation>Es ist kein Programm installiert, das PDF-Dateien anzeigt</translation>
    </message>
    <message>
        <source>Error: Could not change language, restart program</source>
        <translation>Fehler: Die Sprache ließ sich nicht wechseln, bitte Programm neu starten</translation>
    </message>
    <message>
        <source>All changes will be lost if not saved, Exit anyway?</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>  Data Row</source>
        <translation>  Datenzeile</translation>
    </message>
    <message>
        <source>  Data Col</source>
        <translation>  Datenspalte</translation>
    </message>
    <message>
        <source>Value at data start column and row is not a number. Reselect.</source>
        <translation>Der Wert in der ersten Datenzeile und -spalte ist keine Zahl. Bitte neu wählen.</translation>
    </message>
    <message>
        <source>Which graph do you want to print?</source>
        <translation>Welches Diagramm möchten Sie drucken?</translation>
    </message>
    <message>
        <source>bmp file</source>
        <translation>bmp-Datei</translation>
    </message>
    <message>
        <source>emf file</source>
        <translation>emf-Datei</translation>
    </message>
    <message>
        <source>Which graph do you want to copy?</source>
        <translation>Welches Diagramm möchten Sie kopieren?</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Which graph do you want to save?</source>
        <translation>Welches Diagramm möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>Enter Title for this graph:</source>
        <translation>Titel für dieses Diagramm:</translation>
    </message>
    <message>
        <source>Gradient window should be closed first</source>
        <translation>Das Gradientenfenster sollte zuerst geschlossen werden</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>A curve must be open first</source>
        <translation>Zuerst muss eine Kurve geöffnet sein</translation>
    </message>
    <message>
        <source>Tool Info imported</source>
        <translation>Sondendaten importiert</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Some selected curves do not correspond, Time may be incorrect for some curves, continue?</source>
        <translation>Einige gewählte Kurven gehören nicht zusammen; ihre Zeit kann falsch sein. Fortfahren?</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Blank Column</source>
        <translation>Leere Spalte</translation>
    </message>
    <message>
        <source>Select filename to save to (Click the folder button)</source>
        <translation>Wählen Sie die Zieldatei (Ordner-Schaltfläche anklicken)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>graph::SampleInfoPanel</name>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Active Curve</source>
        <translation>Aktive Kurve</translation>
    </message>
    <message>
        <source>Correlated Curves</source>
        <translation>Zugehörige Kurven</translation>
    </message>
    <message>
        <source>All Curves</source>
        <translation>Alle Kurven</translation>
    </message>
    <message>
        <source>Shift when deleting points</source>
        <translation>Beim Löschen nachrücken</translation>
    </message>
</context>
<context>
    <name>graph::TForm1</name>
    <message>
        <source>Full Graph</source>
        <translation>Gesamtdiagramm</translation>
    </message>
    <message>
        <source>Zoomed Graph</source>
        <translation>Zoomdiagramm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Apply Calibrations</source>
        <translation>Kalibrierung anwenden</translation>
    </message>
    <message>
        <source>&amp;Gradients</source>
        <translation>&amp;Gradienten</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Using Template</source>
        <translation>Mit Vorlage öffnen</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Open Gradient File</source>
        <translation>Gradientendatei öffnen</translation>
    </message>
    <message>
        <source>Active Curve</source>
        <translation>Aktive Kurve</translation>
    </message>
    <message>
        <source>All Curves</source>
        <translation>Alle Kurven</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Job Log</source>
        <translation>Einsatzprotokoll</translation>
    </message>
    <message>
        <source>Bitmap (bmp)</source>
        <translation>Bitmap (bmp)</translation>
    </message>
    <message>
        <source>JPEG (jpg)</source>
        <translation>JPEG (jpg)</translation>
    </message>
    <message>
        <source>Metafile (emf)</source>
        <translation>Metadatei (emf)</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Info Point</source>
        <translation>Infopunkt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Select All Points</source>
        <translation>Alle Punkte auswählen</translation>
    </message>
    <message>
        <source>Point Info</source>
        <translation>Info zum Punkt</translation>
    </message>
    <message>
        <source>Add Info</source>
        <translation>Neue Info</translation>
    </message>
    <message>
        <source>Graph Info</source>
        <translation>Kurveneigenschaften</translation>
    </message>
    <message>
        <source>Remember Curve</source>
        <translation>Ansicht merken</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Reset</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Zm</source>
        <translation>Zoom aus</translation>
    </message>
    <message>
        <source>Show Data</source>
        <translation>Daten anzeigen</translation>
    </message>
    <message>
        <source>Delete Points</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <source>Del Points</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Filter Points</source>
        <translation>Punkte filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Stretch Time</source>
        <translation>Zeit dehnen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <source>Shift Time</source>
        <translation>Zeit verschieben</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Add Offset to Values</source>
        <translation>Offset zu den Werten addieren</translation>
    </message>
    <message>
        <source>Multiply Gain to Values</source>
        <translation>Werte mit Faktor multiplizieren</translation>
    </message>
    <message>
        <source>Smooth Data</source>
        <translation>Daten glätten</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Koeffizienten</translation>
    </message>
    <message>
        <source>Calculate Gradients</source>
        <translation>Gradienten berechnen</translation>
    </message>
    <message>
        <source>Reopen Gradients</source>
        <translation>Gradienten wieder öffnen</translation>
    </message>
    <message>
        <source>Print/View Report</source>
        <translation>Bericht drucken/ansehen</translation>
    </message>
    <message>
        <source>Printout Setup</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Tool Info</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>Reset Rg</source>
        <translation>Pfeile aus</translation>
    </message>
    <message>
        <source>Clear the range arrows</source>
        <translation>Bereichspfeile entfernen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Gradienten</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Syncronize multiple curves</source>
        <translation>Mehrere Kurven synchronisieren</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Create a Difference curve for a pair of curves</source>
        <translation>Differenzkurve aus zwei Kurven bilden</translation>
    </message>
    <message>
        <source>Close Curve</source>
        <translation>Kurve schließen</translation>
    </message>
</context>
<context>
    <name>graph::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Plots, edits and reports the data of downhole pressure and temperature memory gauges.</source>
        <translation>Zeichnet, bearbeitet und dokumentiert die Daten von Druck- und Temperatur-Speichersonden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file follows a job from the download to the report.</source>
        <translation>Die Hilfedatei (auf Englisch) begleitet einen Einsatz vom Auslesen bis zum Bericht.</translation>
    </message>
    <message>
        <source>For assistance, contact the supplier of your tool.</source>
        <translation>Bei Fragen wenden Sie sich an den Lieferanten Ihrer Sonde.</translation>
    </message>
    <message>
        <source>Open Help File</source>
        <translation>Hilfedatei öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>graph::TFormDifference</name>
    <message>
        <source>Calculate Difference between two curves</source>
        <translation>Differenz zweier Kurven berechnen</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>1st Curve (Ref)</source>
        <translation>1. Kurve (Referenz)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <translation>Referenzkurve</translation>
    </message>
    <message>
        <source>2nd Curve</source>
        <translation>2. Kurve</translation>
    </message>
    <message>
        <source>Curve to Compare to reference curve</source>
        <translation>Kurve, die mit der Referenzkurve verglichen wird</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter based on:</source>
        <translation>Filtern nach:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation>Anzahl der Messwerte</translation>
    </message>
    <message>
        <source>Logarithmic Thinning</source>
        <translation>Logarithmisch ausdünnen</translation>
    </message>
    <message>
        <source>Specified Range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <source>Keep every</source>
        <translation>Einen Wert behalten je</translation>
    </message>
    <message>
        <source>within the selected range (between arrows).</source>
        <translation>im gewählten Bereich (zwischen den Pfeilen).</translation>
    </message>
    <message>
        <source>Points per Log Cycle:</source>
        <translation>Punkte je Dekade:</translation>
    </message>
    <message>
        <source>Keep Increase/decrease of </source>
        <translation>Sprünge behalten ab </translation>
    </message>
    <message>
        <source>Keep points near a jump of % of total measurement range</source>
        <translation>Punkte neben einem Sprung von so viel % des gesamten Messbereichs behalten</translation>
    </message>
    <message>
        <source>&lt; or =</source>
        <translation>&lt; oder =</translation>
    </message>
    <message>
        <source>&gt; or =</source>
        <translation>&gt; oder =</translation>
    </message>
    <message>
        <source>Filter All Points</source>
        <translation>Alle Punkte filtern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormGetDateTimeFormat</name>
    <message>
        <source>Date and Time Format</source>
        <translation>Datums- und Zeitformat</translation>
    </message>
    <message>
        <source>Select the Date and Time format for this file</source>
        <translation>Wählen Sie das Datums- und Zeitformat dieser Datei</translation>
    </message>
    <message>
        <source>Double Time Columns</source>
        <translation>Doppelte Zeitspalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>graph::TFormGradient</name>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>Open Grad</source>
        <translation>Grad. öffnen</translation>
    </message>
    <message>
        <source>Save Grad</source>
        <translation>Grad. speichern</translation>
    </message>
    <message>
        <source>Units Label</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Well Info and/or Gradient Info to a Text file</source>
        <translation>Bohrungs- oder Gradientendaten in einer Textdatei speichern</translation>
    </message>
    <message>
        <source>Grad Info</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Phase Change</source>
        <translation>Phasengrenze</translation>
    </message>
    <message>
        <source>Calculate Phase Changes</source>
        <translation>Phasengrenze berechnen</translation>
    </message>
    <message>
        <source>Gg:</source>
        <translation>Gg:</translation>
    </message>
    <message>
        <source>Gas Gradient to use in Phase Change calculations</source>
        <translation>Gasgradient für die Berechnung der Phasengrenze</translation>
    </message>
    <message>
        <source>Lg:</source>
        <translation>Lg:</translation>
    </message>
    <message>
        <source>Liquid Gradient to use in Phase Change calculations</source>
        <translation>Flüssigkeitsgradient für die Berechnung der Phasengrenze</translation>
    </message>
    <message>
        <source>Calculate TVD</source>
        <translation>TVD berechnen</translation>
    </message>
    <message>
        <source>Calculate TVDs based on Depth and TVD table</source>
        <translation>Vertikalteufen aus der Tabelle von Teufe und TVD berechnen</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dez.:</translation>
    </message>
    <message>
        <source>Save TVD</source>
        <translation>TVD speichern</translation>
    </message>
    <message>
        <source>Save TVDs to file</source>
        <translation>TVD-Tabelle in einer Datei speichern</translation>
    </message>
    <message>
        <source>Open TVD</source>
        <translation>TVD öffnen</translation>
    </message>
    <message>
        <source>Opens TVDs from file</source>
        <translation>TVD-Tabelle aus einer Datei lesen</translation>
    </message>
</context>
<context>
    <name>graph::TFormGradientWellInfo</name>
    <message>
        <source>Gradient Well Info</source>
        <translation>Bohrungsdaten zum Gradienten</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Company ID:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Customer Info:</source>
        <translation>Kundendaten:</translation>
    </message>
    <message>
        <source>Test Info:</source>
        <translation>Testdaten:</translation>
    </message>
    <message>
        <source>Apply KB:</source>
        <translation>KB anwenden:</translation>
    </message>
    <message>
        <source>Calculate Rig Kelly Bushing into Measured Depths</source>
        <translation>Drehtischhöhe in die Messteufen einrechnen</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Include Perfs in Gradients Grid</source>
        <translation>Perforationen in die Tabelle aufnehmen</translation>
    </message>
    <message>
        <source>Displays Perfs on Gradient graph and grid</source>
        <translation>Zeigt die Perforationen in Diagramm und Tabelle der Gradienten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormGraphOptions</name>
    <message>
        <source>Graph Options</source>
        <translation>Kurvenoptionen</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Click to change colour</source>
        <translation>Zum Ändern der Farbe anklicken</translation>
    </message>
    <message>
        <source>Units Label:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Scale Side</source>
        <translation>Seite der Achse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation>Grenzen:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormOpenSpecial</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Start of Data (Row):</source>
        <translation>Erste Datenzeile:</translation>
    </message>
    <message>
        <source>This is the first row that is actual data</source>
        <translation>Die erste Zeile, die Messwerte enthält</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>1st Data Column:</source>
        <translation>Erste Datenspalte:</translation>
    </message>
    <message>
        <source>This is the first column that is actual data (not time)</source>
        <translation>Die erste Spalte, die Messwerte enthält (nicht die Zeit)</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Num of Data Columns:</source>
        <translation>Anzahl Datenspalten:</translation>
    </message>
    <message>
        <source>Total number of columns of data (not including time)</source>
        <translation>Anzahl aller Datenspalten (ohne die Zeit)</translation>
    </message>
    <message>
        <source>Decimal Separator:</source>
        <translation>Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Samples are in...</source>
        <translation>Zeitangabe als...</translation>
    </message>
    <message>
        <source>Elapsed Hours</source>
        <translation>Stunden seit Start</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>List Separator:</source>
        <translation>Listentrennzeichen:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reload file with applied seperators</source>
        <translation>Datei mit diesen Trennzeichen neu lesen</translation>
    </message>
    <message>
        <source>Highlighted area below represents selected data columns.</source>
        <translation>Der hervorgehobene Bereich zeigt die gewählten Datenspalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Toolbar Location</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Draw Speed</source>
        <translation>Zeichengeschwindigkeit</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Draw Spikes</source>
        <translation>Spitzen zeichnen</translation>
    </message>
    <message>
        <source>Draw ALL Points</source>
        <translation>ALLE Punkte zeichnen</translation>
    </message>
    <message>
        <source>Center Zoom on selected point</source>
        <translation>Zoom auf den gewählten Punkt zentrieren</translation>
    </message>
    <message>
        <source>When the graph is clicked, the zoomed window centers on that spot on the graph</source>
        <translation>Ein Klick ins Diagramm zentriert das Zoomdiagramm auf diese Stelle</translation>
    </message>
    <message>
        <source>Even intervals when zooming</source>
        <translation>Runde Intervalle beim Zoomen</translation>
    </message>
    <message>
        <source>When zooming, tries to keep intervals divisble by 10</source>
        <translation>Hält die Intervalle beim Zoomen möglichst durch 10 teilbar</translation>
    </message>
    <message>
        <source>Open Curves at</source>
        <translation>Kurven öffnen mit</translation>
    </message>
    <message>
        <source>% of their limits</source>
        <translation>% ihrer Grenzen</translation>
    </message>
    <message>
        <source>Graph Line Width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Width of lines drawn on graph</source>
        <translation>Breite der Linien im Diagramm</translation>
    </message>
    <message>
        <source>Time Decimal Places:</source>
        <translation>Dezimalstellen der Zeit:</translation>
    </message>
    <message>
        <source>Decimal places for elapsed time to show on graph</source>
        <translation>Dezimalstellen der Messzeit im Diagramm</translation>
    </message>
    <message>
        <source>Auto-fill Info Point Label value</source>
        <translation>Infopunkte automatisch beschriften</translation>
    </message>
    <message>
        <source>When creating Info Point, automatically enter the point values in the Info Point label.</source>
        <translation>Trägt beim Anlegen eines Infopunkts dessen Werte als Bezeichnung ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>graph::TFormPointInfo</name>
    <message>
        <source>Info Point</source>
        <translation>Infopunkt</translation>
    </message>
    <message>
        <source>Point Information</source>
        <translation>Angaben zum Punkt</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Depth (wld):</source>
        <translation>Teufe (Kabel):</translation>
    </message>
    <message>
        <source>Gradient Point</source>
        <translation>Gradientenpunkt</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Infofeld</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>X Axis:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>Y Axis:</source>
        <translation>Y-Achse:</translation>
    </message>
    <message>
        <source>Circle Colour:</source>
        <translation>Kreisfarbe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>graph::TFormPrint</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Page Height</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
</context>
<context>
    <name>graph::TFormPrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legende zeigen</translation>
    </message>
    <message>
        <source>Color Printer</source>
        <translation>Farbdrucker</translation>
    </message>
    <message>
        <source>Stretch Over </source>
        <translation>Verteilen auf </translation>
    </message>
    <message>
        <source>Number of pages to stretch graph over on printout</source>
        <translation>Anzahl der Seiten, auf die das Diagramm im Ausdruck verteilt wird</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Show Time Label</source>
        <translation>Titel der Zeitachse</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Move splitter bars to resize margins</source>
        <translation>Trennbalken verschieben, um die Ränder zu ändern</translation>
    </message>
    <message>
        <source>Print Header:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Print Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
</context>
<context>
    <name>graph::TFormReportPrint</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Report </source>
        <translation>Bericht </translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>Picture may not appear exactly as shown</source>
        <translation>Das Bild kann im Druck etwas anders aussehen</translation>
    </message>
    <message>
        <source>Load Logo</source>
        <translation>Logo laden</translation>
    </message>
    <message>
        <source>Click to load logo picture file</source>
        <translation>Anklicken, um eine Logodatei zu laden</translation>
    </message>
    <message>
        <source>Will print given number of points distributed evenly across entire job (plus all Info Points)</source>
        <translation>Druckt die angegebene Zahl von Punkten, gleichmäßig über den Einsatz verteilt (dazu alle Infopunkte)</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>Number of decimal places for data values</source>
        <translation>Anzahl der Dezimalstellen der Messwerte</translation>
    </message>
    <message>
        <source>Points to Print:</source>
        <translation>Anzahl Punkte:</translation>
    </message>
    <message>
        <source>This many points will be printed (approximately)</source>
        <translation>Ungefähr so viele Punkte werden gedruckt</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Select Font to use for printing</source>
        <translation>Schrift für den Druck wählen</translation>
    </message>
    <message>
        <source>Margins (%):</source>
        <translation>Ränder (%):</translation>
    </message>
    <message>
        <source>T</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Printer margins based on Percentage of full paper size</source>
        <translation>Druckränder in Prozent der Papiergröße</translation>
    </message>
    <message>
        <source>B</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Well Info</source>
        <translation>Bohrung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Injection</source>
        <translation>Injektion</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Tool Info</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Test Info</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pressure Test Results</source>
        <translation>Ergebnisse des Drucktests</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Graphs:</source>
        <translation>Diagramme:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select this graph to include on the print output</source>
        <translation>Dieses Diagramm in den Ausdruck aufnehmen</translation>
    </message>
    <message>
        <source>Show Heading:</source>
        <translation>Überschrift zeigen:</translation>
    </message>
    <message>
        <source>Type header here and click Change to rename graph</source>
        <translation>Überschrift hier eingeben, um das Diagramm umzubenennen</translation>
    </message>
    <message>
        <source>Retype to change</source>
        <translation>Zum Ändern überschreiben</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Legende zeigen</translation>
    </message>
    <message>
        <source>Show Info Points</source>
        <translation>Infopunkte zeigen</translation>
    </message>
    <message>
        <source>Curves to include:</source>
        <translation>Enthaltene Kurven:</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Include gradients for following graphs:</source>
        <translation>Gradienten dieser Diagramme aufnehmen:</translation>
    </message>
    <message>
        <source>Edit here to change header:</source>
        <translation>Überschrift hier ändern:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keeps settings but does not print</source>
        <translation>Behält die Einstellungen, druckt aber nicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print/PDF Preview</source>
        <translation>Vorschau / PDF</translation>
    </message>
    <message>
        <source>You are asked to select a printer, then the print preview is shown where you can Print or create a PDF file</source>
        <translation>Nach der Wahl eines Druckers erscheint die Vorschau, in der Sie drucken oder eine PDF-Datei erzeugen können</translation>
    </message>
</context>
<context>
    <name>graph::TFormSave</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add Graph to Save List</source>
        <translation>Kurve in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>Remove Graph from Save list</source>
        <translation>Kurve aus der Liste entfernen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Graph to base Time on...</source>
        <translation>Zeit übernehmen von...</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Längster Kurve</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Anderer:</translation>
    </message>
    <message>
        <source>Name graph as graph to base time on</source>
        <translation>Zeit von der gewählten Kurve übernehmen</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Real-Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Start Date/Time:</source>
        <translation>Startdatum/-zeit:</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>graph::TFormSyncCurves</name>
    <message>
        <source>Synchronize Curves based on their Start Times</source>
        <translation>Kurven nach ihren Startzeiten synchronisieren</translation>
    </message>
    <message>
        <source>Curves:</source>
        <translation>Kurven:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add Graph to Save List</source>
        <translation>Kurve in die Liste aufnehmen</translation>
    </message>
    <message>
        <source>Remove Graph from Save list</source>
        <translation>Kurve aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Curves to Synchronize:</source>
        <translation>Zu synchronisieren:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The pages could not be drawn</source>
        <translation>Die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The selected pages do not exist</source>
        <translation>Die gewählten Seiten gibt es nicht</translation>
    </message>
    <message>
        <source>Unable to print on %1</source>
        <translation>Drucken auf %1 ist nicht möglich</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>any files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
</TS>
