# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging folder, after the stripped install and before it
# packs: drops the compilers' notes (.comment, .note) from the programs, as
# Debian's dh_strip does. They name only the compiler versions.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/*/trimel/*.so")
if(NOT programs)
  message(FATAL_ERROR "no programs under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TRIMEL_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
