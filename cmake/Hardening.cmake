# Optimised builds carry the distribution's hardening: the flags dpkg-buildflags
# gives with every hardening feature on, and where this release of it leaves one
# out (stack clash, control flow), the same flag by hand when the compiler takes
# it. The build type keeps its say over optimisation and debug information, so
# -O and -g are not taken from the distribution. Sanitizer builds turn this off:
# their own checks see more than fortified functions do.
option(ZILMARIN_HARDENING "Build optimised configurations with the distribution's hardening" ON)
if(NOT ZILMARIN_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)

function(zilmarin_distribution_flags kind out)
  set(flags)
  find_program(ZILMARIN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(ZILMARIN_DPKG_BUILDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${ZILMARIN_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The distribution maps its own build folder; ours follow below.
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

zilmarin_distribution_flags(CPPFLAGS preprocessor_flags)
zilmarin_distribution_flags(CXXFLAGS compiler_flags)
zilmarin_distribution_flags(LDFLAGS linker_flags)

set(wanted_compiler_flags -fstack-protector-strong -fstack-clash-protection -fcf-protection)
foreach(flag IN LISTS wanted_compiler_flags)
  if(NOT flag IN_LIST compiler_flags)
    string(MAKE_C_IDENTIFIER "ZILMARIN_TAKES${flag}" takes)
    check_cxx_compiler_flag(${flag} ${takes})
    if(${takes})
      list(APPEND compiler_flags ${flag})
    endif()
  endif()
endforeach()
if(NOT preprocessor_flags MATCHES "_FORTIFY_SOURCE")
  list(APPEND preprocessor_flags -D_FORTIFY_SOURCE=2)
endif()
foreach(flag IN ITEMS -Wl,-z,relro -Wl,-z,now)
  if(NOT flag IN_LIST linker_flags)
    list(APPEND linker_flags ${flag})
  endif()
endforeach()
# Position-independent executables, linked as such where the toolchain can.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fortified functions need the optimiser; a debug build would only warn.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:${preprocessor_flags};${compiler_flags}>")
add_link_options("$<${optimised}:${linker_flags}>")

# Paths of this machine stay out of what is built: the source and the build
# folder are named as the package's build would name them, wherever they are.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=."
                    "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
