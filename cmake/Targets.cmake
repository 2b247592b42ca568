# tolvaren_library(<target> [SHARED] [DIR <folder>] [EXCLUDE <regex>] [LINKS <target>...])
# One layer: all sources below the folder (by default the current one), included by their path from the project root.
function(tolvaren_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg SHARED "DIR;EXCLUDE" LINKS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${arg_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${arg_DIR}/*.h)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(arg_SHARED)
        add_library(${target} SHARED ${sources})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# tolvaren_embed(<target> <function> <file>)
# Compresses the file into the target as `tolvaren::platform::Compressed <function>()`, which a header must declare.
function(tolvaren_embed target function file)
    cmake_path(ABSOLUTE_PATH file)
    string(MAKE_C_IDENTIFIER ${function} name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    add_custom_command(OUTPUT ${source} COMMAND tolvaren-embed ${function} ${file} ${source}
                       DEPENDS tolvaren-embed ${file} VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
