# Delay-load import libraries: a library linked through one is loaded on the
# first call of one of its functions, not when the process starts. The
# program needs the network, the shell, device enumeration and some drawing
# helpers only after its first page is up, and every library loaded at start
# delays that page. The loading itself goes through the program's own hook
# (framework/SystemLibraries.cpp), which takes the library from the system
# folder.
#
# Each library is made from a module definition of the functions it imports,
# which the toolchain's dlltool turns into a delay-load library.
find_program(DEVMGR_DLLTOOL ${DEVMGR_MINGW_TRIPLE}-dlltool REQUIRED)

# Sets ${out} to the delay-load library `name` that imports `functions` (C
# names, without the stdcall decoration of 32-bit) from the library `dll`.
# It is made again when the list changes.
function(devmgr_delay_library name dll functions out)
  set(folder ${CMAKE_BINARY_DIR}/delay-imports)
  set(def ${folder}/${name}.def)
  set(delayed ${folder}/lib${name}-delay.a)
  list(JOIN functions "\n" exports)
  set(text "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
  set(written "")
  if(EXISTS ${def})
    file(READ ${def} written)
  endif()
  if(NOT EXISTS ${delayed} OR NOT written STREQUAL text)
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${def} "${text}")
    # --kill-at imports the undecorated names the library exports.
    execute_process(COMMAND ${DEVMGR_DLLTOOL} --kill-at --input-def ${def} --dllname ${dll}
                            --output-delaylib ${delayed} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out} ${delayed} PARENT_SCOPE)
endfunction()

# Sets ${out} to the path of the delay-load library for system library ${lib},
# with every function of the toolchain's own import library.
function(devmgr_delay_import lib out)
  set(import ${CMAKE_FIND_ROOT_PATH}/lib/lib${lib}.a)
  execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${import} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[0-9a-fA-F]+ T [^\n]+" lines "${symbols}")
  set(functions "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[0-9a-fA-F]+ T " "" name "${line}")
    # 32-bit symbols carry the C prefix "_", which dlltool adds itself.
    if(DEVMGR_MINGW_TRIPLE MATCHES "^i686")
      string(REGEX REPLACE "^_" "" name "${name}")
    endif()
    list(APPEND functions ${name})
  endforeach()
  devmgr_delay_library(${lib} ${lib}.dll "${functions}" delayed)
  set(${out} ${delayed} PARENT_SCOPE)
endfunction()
