set(PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
file(MAKE_DIRECTORY ${PROGRAM_DIR})

# A set of headers that is compiled once and reused by every target that names it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "// Gives a target of headers something to compile.\n")
function(add_headers name)
    cmake_parse_arguments(ARG "" "" "USES;HEADERS" ${ARGN})
    add_library(headers_${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    set_target_properties(headers_${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(headers_${name} PRIVATE ${ARG_USES})
    target_precompile_headers(headers_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(CORE_HEADERS <algorithm> <array> <cmath> <functional> <memory> <optional> <span> <string> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QObject> <QStringList> <QTimer> <QVariant>)
set(GUI_HEADERS ${CORE_HEADERS} <QColor> <QFontMetrics> <QImage> <QPainter>)
set(WIDGET_HEADERS ${GUI_HEADERS} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QGroupBox> <QHeaderView> <QLabel> <QLineEdit> <QMouseEvent> <QPlainTextEdit> <QPushButton> <QSpinBox>
    <QTableView>)
add_headers(core USES Qt6::Core HEADERS ${CORE_HEADERS})
add_headers(gui USES Qt6::Gui HEADERS ${GUI_HEADERS})
add_headers(widgets USES Qt6::Widgets HEADERS ${WIDGET_HEADERS})

# Makes the library of one folder (graph/store gives graph_store), and a program of its main.cpp.
function(add_folder folder)
    cmake_parse_arguments(ARG "" "HEADERS;PROGRAM" "USES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM headers_${ARG_HEADERS})
    set_property(GLOBAL APPEND PROPERTY FOLDERS ${folder})
    # CMake 3.25 does not run moc and uic again just because a file has joined the folder.
    file(REMOVE ${PROJECT_BINARY_DIR}/${name}_autogen/timestamp)

    if(ARG_PROGRAM)
        add_executable(${ARG_PROGRAM} ${folder}/main.cpp)
        target_link_libraries(${ARG_PROGRAM} PRIVATE ${name})
        target_precompile_headers(${ARG_PROGRAM} REUSE_FROM headers_${ARG_HEADERS})
        set_target_properties(${ARG_PROGRAM} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
        install(TARGETS ${ARG_PROGRAM} DESTINATION bin)
    endif()
endfunction()
