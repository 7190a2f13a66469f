set(OSTREL_CORE_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <span> <unordered_map> <variant>
    <vector> <QByteArray> <QDateTime> <QDir> <QHash> <QImage> <QObject> <QPainter> <QPointer> <QString> <QStringList>)
set(OSTREL_WIDGET_HEADERS
    ${OSTREL_CORE_HEADERS} <QAbstractButton> <QApplication> <QBoxLayout> <QKeyEvent> <QPainterPath> <QWidget>)

# The sources and headers below a folder.
function(ostrel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the folder src/<name> a library. ON names what its headers stand on, USES what only its sources need.
function(ostrel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "WIDGETS" "" "ON;USES")
    ostrel_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_USES})
    if(layer_WIDGETS)
        target_precompile_headers(${name} PRIVATE ${OSTREL_WIDGET_HEADERS})
    else()
        target_precompile_headers(${name} PRIVATE ${OSTREL_CORE_HEADERS})
    endif()
endfunction()
