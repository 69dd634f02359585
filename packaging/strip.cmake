# Run by CPack after it installed the files into its staging folder and before
# it makes the package: strips every ELF file as Debian's dh_strip does, which
# also drops the compiler's .comment and .note sections that a plain strip keeps.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_KVO_STRIP}" --remove-section=.comment --remove-section=.note
              --strip-unneeded "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Stripped ${file}")
  endif()
endforeach()
