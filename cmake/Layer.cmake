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

option(OSTREL_COMPILE_BY_FOLDER "Compile the sources of each folder as one unit" ON)

# Qt's headers cost every unit some seconds, precompiled or not, so one unit for each folder builds four times as fast.
# The price: names private to a file must differ within its folder. The units name their sources relative to ROOT, an
# include folder of the target, so that ccache can share them between checkouts.
function(ostrel_compile_by_folder target root)
    if(NOT OSTREL_COMPILE_BY_FOLDER)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source IN LISTS sources)
        get_source_file_property(stands_alone ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT stands_alone)
            file(RELATIVE_PATH path ${root} ${source})
            get_filename_component(folder ${target}/${path} DIRECTORY)
            string(MAKE_C_IDENTIFIER ${folder} unit)
            list(APPEND units ${unit})
            string(APPEND content_of_${unit} "#include \"${path}\"\n")
            set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
        endif()
    endforeach()

    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${content_of_${unit}}")
        target_sources(${target} PRIVATE ${file})
    endforeach()
    # GCC takes the sources a unit includes for headers, and warns where their classes use their anonymous namespaces.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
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
    ostrel_compile_by_folder(${name} ${PROJECT_SOURCE_DIR}/src)
    if(layer_WIDGETS)
        target_precompile_headers(${name} PRIVATE ${OSTREL_WIDGET_HEADERS})
    else()
        target_precompile_headers(${name} PRIVATE ${OSTREL_CORE_HEADERS})
    endif()
endfunction()
