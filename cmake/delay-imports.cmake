# Delay-load import libraries: a library linked through one is loaded on the
# first call of one of its functions, not when the process starts. The
# program needs the network, the shell, device enumeration and some drawing
# helpers only after its first page is up, and every library loaded at start
# delays that page.
#
# Each library is made from the toolchain's own import library: its function
# names (with their stdcall decoration on 32-bit) become a module definition,
# and the toolchain's dlltool turns that into a delay-load library.
find_program(DEVMGR_DLLTOOL ${DEVMGR_MINGW_TRIPLE}-dlltool REQUIRED)

# Sets ${out} to the path of the delay-load library for system library ${lib}.
function(devmgr_delay_import lib out)
  set(import ${CMAKE_FIND_ROOT_PATH}/lib/lib${lib}.a)
  set(folder ${CMAKE_BINARY_DIR}/delay-imports)
  set(def ${folder}/${lib}.def)
  set(delayed ${folder}/lib${lib}-delay.a)
  if(NOT EXISTS ${delayed} OR ${import} IS_NEWER_THAN ${delayed})
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${import} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[0-9a-fA-F]+ T [^\n]+" functions "${symbols}")
    set(text "LIBRARY ${lib}.dll\nEXPORTS\n")
    foreach(line ${functions})
      string(REGEX REPLACE "^[0-9a-fA-F]+ T " "" name "${line}")
      # 32-bit symbols carry the C prefix "_", which dlltool adds itself.
      if(DEVMGR_MINGW_TRIPLE MATCHES "^i686")
        string(REGEX REPLACE "^_" "" name "${name}")
      endif()
      string(APPEND text "${name}\n")
    endforeach()
    file(WRITE ${def} "${text}")
    # --kill-at imports the undecorated names the library exports.
    execute_process(COMMAND ${DEVMGR_DLLTOOL} --kill-at --input-def ${def} --dllname ${lib}.dll
                            --output-delaylib ${delayed} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out} ${delayed} PARENT_SCOPE)
endfunction()
