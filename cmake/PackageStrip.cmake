# Run by CPack between the install into its staging folder and the package: removes the compiler's
# .comment section from the installed programs, as Debian's own package builds do (CPack's strip
# keeps it). The programs are the files under bin/ of the staging folder.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_AMBREL_STRIP} --remove-section=.comment ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
