# The programs look for assets/, config/, fonts/ and flags/ beside themselves.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(MAKE_DIRECTORY ${bin}/fonts ${bin}/flags)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${bin}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/config ${bin}/config SYMBOLIC)

function(copy_system_files destination)
    foreach(name ${ARGN})
        find_file(path_${name} ${name} REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS
            /usr/share/fonts/truetype/manrope
            /usr/share/fonts/truetype/noto
            /usr/share/fonts/truetype/material-design-icons-iconfont
            /usr/share/iso-flags-png-320x240)
        file(COPY_FILE ${path_${name}} ${destination}/${name} ONLY_IF_DIFFERENT)
    endforeach()
endfunction()

copy_system_files(${bin}/fonts
    Manrope-SemiBold.ttf Manrope-ExtraBold.ttf NotoSansArabic-Bold.ttf MaterialIcons-Regular.ttf)
copy_system_files(${bin}/flags us.png ru.png es.png br.png sa.png)
